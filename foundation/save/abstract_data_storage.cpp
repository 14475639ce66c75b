/*
 * Keeps a store's entries in memory and moves them between there and one file. Entries are loaded
 * on first access, setters mark the store changed, and a save has the concrete format turn them
 * into bytes, which ReplaceWith writes at once or on a worker. Bookkeeping stays on the main
 * thread: the worker only replaces the file and posts its outcome back.
 */
#include "foundation/save/abstract_data_storage.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/file_system.h"

namespace ly {

DataDict* AbstractDataStorage::CurrentData() {
    if (!_loaded) {
        _currentData = GetDataFromFile(DataPath());
        // A null result is not remembered as loaded, so the next call reads the file again.
        _loaded = _currentData != nullptr;
    }
    return _currentData.get();
}

DataDict& AbstractDataStorage::Entries() {
    DataDict* data = CurrentData();
    if (!data) throw std::logic_error("store " + Name() + " has no data");
    return *data;
}

std::string AbstractDataStorage::DataPath() const {
    return (std::filesystem::path(Application::PersistentDataPath()) / fileName).string();
}

void AbstractDataStorage::SaveData(bool forceSave) {
    if (!forceSave && !_dataChanged) return;
    std::string path = DataPath();
    // A background write still running holds older bytes and could otherwise land on top of this
    // save.
    _writer.Join();
    try {
        WriteAllDataToFile(path, Entries());
    } catch (const std::exception& error) {
        SavingFailed(path, error.what());
        throw;
    }
    _dataChanged = false;
    SavingWorked();
    Log::Info("Saved Data:" + path, this);
}

void AbstractDataStorage::SavingFailed(const std::string& filePath, const std::string& reason) {
    // A background save cleared this flag when it started, so a failure has to set it again.
    _dataChanged = true;
    // The exchange returns the previous state: the first failure goes on to report, and later ones
    // stop here until SavingWorked resets it.
    if (std::exchange(_savingFails, true)) return;
    const std::string why = filePath + " (" + reason + ")";
    Log::Warning("Could not save " + why + "; trying again at every save", this);
    OnSavingFails.Raise(why);
}

void AbstractDataStorage::SavingWorked() {
    if (std::exchange(_savingFails, false)) Log::Info("Saving works again: " + DataPath(), this);
}

bool AbstractDataStorage::SaveDataInBackground() {
    // Refusing leaves _dataChanged as it is, so the caller can try again later.
    if (_writesInFlight > 0) return false;
    // Read by ReplaceWith, which the format calls from within WriteAllDataToFile. It is reset on
    // both ways out, or a later forced save would go to the worker as well.
    _writeInBackground = true;
    try {
        WriteAllDataToFile(DataPath(), Entries());
    } catch (...) {
        _writeInBackground = false;
        throw;
    }
    _writeInBackground = false;
    // Cleared now, not when the write ends, so that a change made during the write marks the store
    // again and is not lost.
    _dataChanged = false;
    return true;
}

void AbstractDataStorage::LoadData() {
    Log::Error("Call Load Data", this);
    if (!CurrentData()) Log::Error("Call Loaded Current Data But It null!", this);
}

void AbstractDataStorage::DeleteAllData() {
    std::string path = DataPath();
    // A write still running could put the file back after its removal.
    _writer.Join();
    Log::Error("Deleted All Data From " + path, this);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (_damagedFile == path) _damagedFile.clear();
}

void AbstractDataStorage::DeleteData(const std::string& key) { Entries().DeleteData(key); }

SavedValue AbstractDataStorage::GetValue(const std::string& dataKey, SavedValue defaultValue) {
    return Entries().GetValue(dataKey, std::move(defaultValue));
}

void AbstractDataStorage::SetValue(const std::string& key, SavedValue data) {
    Entries().SetData(key, std::move(data));
    _dataChanged = true;
    ++_entryWrites;
}

// Marks the store changed but leaves EntryWrites alone, so code that watches that count does not
// notice this write.
void AbstractDataStorage::SetValueWithNextSave(const std::string& key, SavedValue data) {
    Entries().SetData(key, std::move(data));
    _dataChanged = true;
}

void AbstractDataStorage::OpenFolderStoreData() const {
    Application::OpenURL("file://" + std::filesystem::path(DataPath()).parent_path().string());
}

void AbstractDataStorage::NoteDamagedFile(const std::string& filePath, const std::string& reason) {
    _damagedFile = filePath;
    Log::Warning(
        "Save file " + filePath + " cannot be read (" + reason + "); it is kept when the store is next saved",
        this);
}

void AbstractDataStorage::ReplaceWith(const std::string& filePath, const std::string& bytes) {
    // The damaged file is moved before any new bytes are written, on the calling thread even for a
    // background save.
    if (_damagedFile == filePath && std::filesystem::exists(filePath)) {
        std::string aside = MoveDamagedFileAside(filePath);
        Log::Warning("Kept the damaged save file as " + aside, this);
        OnDamagedFileKept.Raise(aside);
    }
    _damagedFile.clear();
    if (!_writeInBackground) {
        ReplaceFile(filePath, bytes);
        return;
    }
    _writer.Join();
    ++_writesInFlight;
    std::weak_ptr<bool> alive = _alive;
    // Path and bytes are captured by value, so the entries may change while the worker writes.
    _writer = WorkerThread([this, alive, filePath, bytes] {
        std::string error;
        try {
            ReplaceFile(filePath, bytes);
        } catch (const std::exception& failure) {
            // An exception must not leave the worker thread, so it travels to the main thread as
            // text; empty means success.
            error = failure.what();
        }
        MainThread::Post([this, alive, filePath, error] {
            // The report may run after the store is gone, so this check must come before any use
            // of its fields.
            if (alive.expired()) return;
            --_writesInFlight;
            if (!error.empty()) {
                SavingFailed(filePath, error);
                return;
            }
            SavingWorked();
            Log::Info("Saved Data:" + filePath, this);
        });
    });
}

}  // namespace ly

#pragma once
// A saved-data store: a configuration asset that keeps a DataDict in memory, reads it from one file
// in the app's persistent data folder at its first use and writes it back whole when asked. The
// concrete stores supply the file format (GetDataFromFile / WriteAllDataToFile).
//
// Files are replaced atomically (platform/file_system.h). A file that could not be read is kept:
// before the first write replaces it, it is moved aside as "<file>.damaged-<timestamp>" and the
// move is logged.
//
// SaveDataInBackground (autosave) turns the entries into the file's bytes at once and writes them on
// a worker, one write at a time; a forced SaveData waits for that write before its own. A failed
// background write leaves the store changed, so the next save writes again.
//
// What the player must hear of is raised as events: the damaged file kept aside, and saving that
// has started to fail (logged and raised once, again only after a save succeeded in between).

#include <memory>
#include <string>

#include "foundation/save/data_dict.h"
#include "foundation/save/i_data_storage.h"
#include "platform/engine/asset.h"
#include "platform/engine/event.h"
#include "platform/threads.h"

namespace ly {

class AbstractDataStorage : public Asset, public IDataStorage {
public:
    std::string fileName;  // editor-set: the file inside the persistent data folder

    // The loaded entries; reads the file at the first call. Null only if the format gave none.
    DataDict* CurrentData();
    std::string DataPath() const;

    void SaveData(bool forceSave = false) override;
    void LoadData() override;
    void DeleteAllData() override;
    void DeleteData(const std::string& key) override;
    SavedValue GetValue(const std::string& dataKey, SavedValue defaultValue) override;
    void SetValue(const std::string& key, SavedValue data) override;
    void SetValueWithNextSave(const std::string& key, SavedValue data) override;
    bool SaveDataInBackground() override;
    std::uint64_t EntryWrites() const override { return _entryWrites; }

    // The name a damaged file was kept under.
    Event<const std::string&> OnDamagedFileKept;
    // Why saving fails (the file, the reason).
    Event<const std::string&> OnSavingFails;
    // Waits for a background write still running.
    void WaitForBackgroundWrite() { _writer.Join(); }

    // Developer action: shows the data folder in the desktop file browser.
    void OpenFolderStoreData() const;

protected:
    virtual std::unique_ptr<DataDict> GetDataFromFile(const std::string& filePath) = 0;
    virtual void WriteAllDataToFile(const std::string& filePath, const DataDict& currentData) = 0;

    // For the formats: note that the file at `filePath` could not be read (logged now, kept aside
    // at the next write), and replace a file with new content.
    void NoteDamagedFile(const std::string& filePath, const std::string& reason);
    void ReplaceWith(const std::string& filePath, const std::string& bytes);

private:
    DataDict& Entries();
    void SavingFailed(const std::string& filePath, const std::string& reason);
    void SavingWorked();

    std::unique_ptr<DataDict> _currentData;
    bool _loaded = false;
    bool _dataChanged = true;
    std::string _damagedFile;
    std::uint64_t _entryWrites = 0;
    bool _writeInBackground = false;
    int _writesInFlight = 0;  // background writes that have not reported back
    bool _savingFails = false;
    // Outlives no write: a finished write reports to the main thread only while this lives.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    WorkerThread _writer;  // last, so that it is joined before the fields above go
};

}  // namespace ly

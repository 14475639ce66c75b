#pragma once
// The store whose file is one binary save stream with the DataDict as its root.

#include "foundation/save/abstract_data_storage.h"

namespace ly {

class BinaryDataStorage : public AbstractDataStorage {
protected:
    std::unique_ptr<DataDict> GetDataFromFile(const std::string& filePath) override;
    void WriteAllDataToFile(const std::string& filePath, const DataDict& currentData) override;
};

}  // namespace ly

#pragma once
// The store whose file is one UTF-8 JSON document (with a byte-order mark) in the format of
// json_format.h.

#include "foundation/save/abstract_data_storage.h"

namespace ly {

class JsonDataStorage : public AbstractDataStorage {
protected:
    std::unique_ptr<DataDict> GetDataFromFile(const std::string& filePath) override;
    void WriteAllDataToFile(const std::string& filePath, const DataDict& currentData) override;
};

}  // namespace ly

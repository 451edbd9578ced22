#pragma once

#include <optional>
#include <string>

namespace engine {

/// Strings under keys, kept in the data folder's saved.json. Setting is in memory; `Flush` commits all keys as one.
/// Until `Open` there is no file, and a flush succeeds without writing.
class StoredSettings {
public:
    /// Locks the folder and reads the file. An unreadable file is kept aside and the last good one takes its place.
    /// False, with the reason logged, if the folder can't be made or another instance holds it.
    static bool Open(const std::string& folder);
    /// Releases the folder and forgets every value, flushed or not.
    static void Close();

    static std::optional<std::string> Get(const std::string& key);
    static void Set(const std::string& key, std::string value);
    static void Remove(const std::string& key);

    /// The key's value in the file that the last flush replaced: what to try when the current one is damaged.
    static std::optional<std::string> GetPrevious(const std::string& key);
    /// Copies the key's value to a file of its own, so that a damaged one is not lost when it is overwritten.
    static void KeepAside(const std::string& key);

    /// False, and logged, if the write failed; the old file is then whole.
    static bool Flush();
};

}  // namespace engine

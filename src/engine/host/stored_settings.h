#pragma once

#include <functional>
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
    /// Sets a value that `make` makes from what it holds, once, when it is first wanted: by the writer of
    /// `FlushLater`, or by a `Get` or a `Flush` before that; for a value that costs more than a frame to make. If
    /// `make` answers nothing, the key keeps the value it had when this was called.
    static void SetLater(const std::string& key, std::function<std::optional<std::string>()> make);

    /// The key's value in the file that the last flush replaced: what to try when the current one is damaged.
    static std::optional<std::string> GetPrevious(const std::string& key);
    /// That file is there but can't be read, so what it holds is unknown.
    static bool PreviousIsUnreadable();
    /// For a key that is damaged or missing: copies its value, if any, to a file of its own, so that it is not lost
    /// when it is overwritten, and keeps the current file from replacing the last good one at the next flush.
    static void KeepAside(const std::string& key);
    /// The same for the key's value in the last good file, when that can't be used either, since the flush after
    /// next replaces it. A last good file that can't be read at all is kept whole.
    static void KeepPreviousAside(const std::string& key);

    /// False, and logged, if the write failed; the old file is then whole. Waits for the writer of `FlushLater`.
    static bool Flush();
    /// The same write, done in order on a writer of its own from a copy of the values, so that the caller only hands
    /// them over. The newest pending copy replaces an older one not yet begun. Values that are what the last write
    /// wrote write nothing. A failure is logged, and the values count as changed again, so the next flush writes them.
    static void FlushLater();
    /// Returns once every flush handed over is on the disk, or has failed.
    static void WaitForWriter();
};

}  // namespace engine

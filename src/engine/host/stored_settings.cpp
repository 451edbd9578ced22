#include "engine/host/stored_settings.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string>;

/// A value set by `SetLater`: made once, by whichever thread wants it first, the others waiting for it.
class Made {
public:
    Made(std::function<std::optional<std::string>()> make, std::optional<std::string> otherwise)
        : m_make(std::move(make)), m_value(std::move(otherwise)) {}

    const std::optional<std::string>& value() {
        std::call_once(m_once, [this] {
            if (std::optional<std::string> made = std::exchange(m_make, nullptr)()) m_value = std::move(made);
        });
        return m_value;
    }

private:
    std::once_flag m_once;
    std::function<std::optional<std::string>()> m_make;
    std::optional<std::string> m_value;
};

/// The keys whose values are still to be made; each is in no `Values` beside it until it is.
using MadeValues = std::map<std::string, std::shared_ptr<Made>>;

/// Puts the value made under `key` into `values`, or takes the key out if there is none.
void Settle(Values& values, const std::string& key, Made& made) {
    if (const std::optional<std::string>& text = made.value()) {
        values[key] = *text;
    } else {
        values.erase(key);
    }
}

void Settle(Values& values, MadeValues& made) {
    for (const auto& [key, value] : made) Settle(values, key, *value);
    made.clear();
}

std::string FileIn(const std::string& folder) { return folder + "/saved.json"; }
std::string PreviousFileIn(const std::string& folder) { return folder + "/saved.previous.json"; }

struct Store {
    std::string folder;
    int lockFile = -1;
    Values values;
    MadeValues made;
    bool changed = false;
    /// False while saved.json is known to hold damage, which must not replace the last good file. While the writer
    /// has work, only the writer touches it; everything else first waits for the writer.
    bool fileIsGood = true;
    /// An unreadable last good file is copied aside once; every store that wanted it asks.
    bool previousKeptAside = false;
    /// What the last write wrote, by the writer or by `Flush`, or what the file held when opened; none after a failed
    /// write. A queued flush of the same values, as a routine save that changed nothing hands over, writes nothing, so
    /// the last good file stays the one before. Only the writer touches it while it has work, as `fileIsGood`.
    std::optional<Values> lastWritten;

    std::string file() const { return FileIn(folder); }
    std::string previousFile() const { return PreviousFileIn(folder); }
};

Store g_store;

/// A copy of the values to write, and where.
struct Job {
    std::string folder;
    Values values;
    MadeValues made;
};

/// The one thread that writes the flushes handed over, one at a time, in the order given; so no flush overtakes one
/// before it, and the newest copy waiting replaces an older one that hasn't begun.
struct Writer {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::optional<Job> pending;
    bool busy = false;
    /// A write failed since the values were last handed over or waited for.
    bool failed = false;
    bool stop = false;
    std::thread thread;
};

Writer* g_writer = nullptr;

/// What a file holds, less the entries that are no string: no writer stores one, so such an entry is damage from
/// outside, and it costs only itself, not the stores beside it.
struct Contents {
    Values values;
    std::vector<std::string> dropped;
};

std::optional<Contents> ReadContents(const std::string& file) {
    const auto json = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Contents contents;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            contents.values[key] = value.get<std::string>();
        } else {
            contents.dropped.push_back(key);
        }
    }
    return contents;
}

std::optional<Values> ReadValues(const std::string& file) {
    std::optional<Contents> contents = ReadContents(file);
    return contents ? std::optional(std::move(contents->values)) : std::nullopt;
}

std::optional<std::string> Find(const Values& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

/// The file under `stem` that keeps `bytes` aside: one already there with the same bytes, else a new one. A start
/// that finds the same damage again, because the one before it ended before it saved, keeps no second copy of it.
std::pair<std::string, bool> DamageFileFor(std::string_view stem, std::string_view bytes) {
    for (int number = 1;; ++number) {
        std::string file = fmt::format("{}/{}.damaged-{}", g_store.folder, stem, number);
        if (!FileExists(file)) return {std::move(file), false};
        if (ReadFile(file) == bytes) return {std::move(file), true};
    }
}

/// Answers the name of the copy.
std::string KeepCopyAside(std::string_view stem, std::string_view bytes) {
    auto [file, kept] = DamageFileFor(stem, bytes);
    if (!kept) WriteFile(file, bytes);
    return file;
}

bool Lock(const std::string& folder) {
    g_store.lockFile = MakeFolder(folder) ? open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
    if (g_store.lockFile < 0) {
        LogError("unable to use the data folder " + folder);
        return false;
    }
    if (flock(g_store.lockFile, LOCK_EX | LOCK_NB) != 0) {
        LogError("the game is already running with the data folder " + folder);
        return false;
    }
    return true;
}

void FallBackToPreviousFile() {
    if (const std::optional<std::string> bytes = ReadFile(g_store.file())) {
        const auto [aside, kept] = DamageFileFor("saved.json", *bytes);
        LogError(fmt::format("{} is unreadable; it is kept as {}", g_store.file(), aside));
        g_store.fileIsGood =
            (kept ? unlink(g_store.file().c_str()) : rename(g_store.file().c_str(), aside.c_str())) == 0;
        g_store.values = ReadValues(g_store.previousFile()).value_or(Values());
        g_store.changed = true;
        StoredSettings::Flush();  // else the next launch would find no file and start afresh
    }
}

/// The file is kept aside whole and written again at once without them, so that the next start finds it clean; it
/// doesn't become the last good file.
void DropUnreadableEntries(const std::vector<std::string>& keys) {
    const std::string aside = KeepCopyAside("saved.json", ReadFile(g_store.file()).value_or(""));
    for (const std::string& key : keys) {
        LogError(fmt::format("{}: the entry \"{}\" is not a string and was dropped; the file is kept as {}",
                             g_store.file(), key, aside));
    }
    g_store.fileIsGood = false;
    g_store.changed = true;
    StoredSettings::Flush();
}

/// A second name for the current file, so that at no moment is there no saved.json.
void KeepCurrentAsPrevious(const std::string& folder) {
    const std::string temporary = PreviousFileIn(folder) + ".tmp";
    unlink(temporary.c_str());
    if (link(FileIn(folder).c_str(), temporary.c_str()) == 0) {
        rename(temporary.c_str(), PreviousFileIn(folder).c_str());
    } else if (const std::optional<std::string> bytes = ReadFile(FileIn(folder))) {
        ReplaceFile(PreviousFileIn(folder), *bytes);  // a file system without hard links
    }
}

/// One flush on the disk; false, and logged, if the write failed, and then the old file is whole.
bool WriteValues(const std::string& folder, const Values& values, bool keepCurrentAsPrevious) {
    if (keepCurrentAsPrevious) KeepCurrentAsPrevious(folder);
    const std::string text = nlohmann::json(values).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    return ReplaceFile(FileIn(folder), text);
}

void RunWriter(Writer& writer) {
    std::unique_lock lock(writer.mutex);
    for (;;) {
        writer.wake.wait(lock, [&] { return writer.pending || writer.stop; });
        if (!writer.pending) return;
        Job job = std::move(*std::exchange(writer.pending, std::nullopt));
        writer.busy = true;
        const bool keepPrevious = g_store.fileIsGood;
        lock.unlock();
        Settle(job.values, job.made);
        const bool same = keepPrevious && g_store.lastWritten == job.values;
        const bool written = same || WriteValues(job.folder, job.values, keepPrevious);
        lock.lock();
        if (written) {
            g_store.fileIsGood = true;
            if (!same) g_store.lastWritten = std::move(job.values);
        } else {
            g_store.lastWritten.reset();
            writer.failed = true;
        }
        writer.busy = false;
        writer.idle.notify_all();
    }
}

/// A failed write that was handed over makes the values count as changed again, so the next flush retries it.
void TakeFailure(Writer& writer) {
    if (std::exchange(writer.failed, false)) g_store.changed = true;
}

void WaitForIdle(Writer& writer, std::unique_lock<std::mutex>& lock) {
    writer.idle.wait(lock, [&] { return !writer.pending && !writer.busy; });
}

/// A child process doesn't have the writer thread, and its lock and conditions may be left as that thread had them:
/// the fork waits until the writer is idle, and the child starts a writer of its own when it needs one.
void BeforeFork() {
    if (!g_writer) return;
    std::unique_lock lock(g_writer->mutex);
    WaitForIdle(*g_writer, lock);
    lock.release();
}

void AfterForkInParent() {
    if (g_writer) g_writer->mutex.unlock();
}

void AfterForkInChild() {
    if (!g_writer) return;
    TakeFailure(*g_writer);
    g_store.lastWritten.reset();  // the parent may write the file again meanwhile
    g_writer = nullptr;           // the thread isn't here to be joined; its few bytes are left as they are
}

void StopWriter() {
    if (!g_writer) return;
    StoredSettings::WaitForWriter();
    {
        const std::lock_guard lock(g_writer->mutex);
        g_writer->stop = true;
    }
    g_writer->wake.notify_one();
    g_writer->thread.join();
    delete std::exchange(g_writer, nullptr);
}

}  // namespace

bool StoredSettings::Open(const std::string& folder) {
    Close();
    if (!Lock(folder)) {
        Close();
        return false;
    }
    g_store.folder = folder;
    if (std::optional<Contents> contents = ReadContents(g_store.file())) {
        g_store.values = std::move(contents->values);
        if (contents->dropped.empty()) {
            g_store.lastWritten = g_store.values;  // what the file holds
        } else {
            DropUnreadableEntries(contents->dropped);
        }
    } else {
        FallBackToPreviousFile();
    }
    return true;
}

void StoredSettings::Close() {
    StopWriter();
    if (g_store.lockFile >= 0) close(g_store.lockFile);
    g_store = {};
}

std::optional<std::string> StoredSettings::Get(const std::string& key) {
    if (const auto made = g_store.made.find(key); made != g_store.made.end()) {
        Settle(g_store.values, key, *made->second);
        g_store.made.erase(made);
    }
    return Find(g_store.values, key);
}

void StoredSettings::Set(const std::string& key, std::string value) {
    // A value still to be made is replaced unmade.
    if (g_store.made.erase(key) == 0 && Find(g_store.values, key) == value) return;
    g_store.values[key] = std::move(value);
    g_store.changed = true;
}

void StoredSettings::Remove(const std::string& key) {
    g_store.changed |= (g_store.made.erase(key) + g_store.values.erase(key)) > 0;
}

void StoredSettings::SetLater(const std::string& key, std::function<std::optional<std::string>()> make) {
    // What the key holds, for when `make` makes nothing: a value that is itself still to be made is made only then.
    std::shared_ptr<Made>& slot = g_store.made[key];
    std::optional<std::string> had = slot ? std::nullopt : Find(g_store.values, key);
    slot = std::make_shared<Made>(
        [make = std::move(make), before = std::move(slot)]() -> std::optional<std::string> {
            std::optional<std::string> value = make();
            return value || !before ? value : before->value();
        },
        std::move(had));
    g_store.values.erase(key);
    g_store.changed = true;
}

std::optional<std::string> StoredSettings::GetPrevious(const std::string& key) {
    if (g_store.folder.empty()) return std::nullopt;
    WaitForWriter();
    return Find(ReadValues(g_store.previousFile()).value_or(Values()), key);
}

bool StoredSettings::PreviousIsUnreadable() {
    WaitForWriter();
    return !g_store.folder.empty() && FileExists(g_store.previousFile()) && !ReadValues(g_store.previousFile());
}

void StoredSettings::KeepAside(const std::string& key) {
    if (g_store.folder.empty()) return;
    WaitForWriter();
    // A file that lost a value is as damaged as one that holds it spoilt.
    g_store.fileIsGood = false;
    if (const std::optional<std::string> value = Get(key)) KeepCopyAside(key, *value);
}

void StoredSettings::KeepPreviousAside(const std::string& key) {
    if (g_store.folder.empty()) return;
    WaitForWriter();
    if (const std::optional<Values> values = ReadValues(g_store.previousFile())) {
        if (const std::optional<std::string> value = Find(*values, key)) KeepCopyAside(key, *value);
    } else if (const std::optional<std::string> bytes = ReadFile(g_store.previousFile());
               bytes && !g_store.previousKeptAside) {
        const std::string aside = KeepCopyAside("saved.previous.json", *bytes);
        LogError(fmt::format("{} is unreadable; it is kept as {}", g_store.previousFile(), aside));
        g_store.previousKeptAside = true;
    }
}

bool StoredSettings::Flush() {
    WaitForWriter();
    Settle(g_store.values, g_store.made);
    if (g_store.folder.empty() || !g_store.changed) return true;
    g_store.lastWritten.reset();
    if (!WriteValues(g_store.folder, g_store.values, g_store.fileIsGood)) return false;
    g_store.lastWritten = g_store.values;
    g_store.changed = false;
    g_store.fileIsGood = true;
    return true;
}

void StoredSettings::FlushLater() {
    if (g_store.folder.empty()) return;
    if (!g_writer) {
        static std::once_flag forks;
        std::call_once(forks, [] { pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild); });
        g_writer = new Writer();
        g_writer->thread = std::thread(RunWriter, std::ref(*g_writer));
    }
    {
        std::unique_lock lock(g_writer->mutex);
        TakeFailure(*g_writer);
        if (!g_store.changed) return;
        lock.unlock();
        Job job{g_store.folder, g_store.values, g_store.made};  // copied outside the lock, which the writer may want
        lock.lock();
        g_writer->pending = std::move(job);
        g_store.changed = false;
    }
    g_writer->wake.notify_one();
}

void StoredSettings::WaitForWriter() {
    if (!g_writer) return;
    std::unique_lock lock(g_writer->mutex);
    WaitForIdle(*g_writer, lock);
    TakeFailure(*g_writer);
}

}  // namespace engine

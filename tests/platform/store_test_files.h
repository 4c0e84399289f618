// Scratch folders and file helpers shared by the settings store tests.
#pragma once

#include "platform/log.h"
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace platform::store_test {

namespace fs = std::filesystem;

// A fresh folder under the system's temp folder, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "tts-settings-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot create a temp folder from " << pattern;
        }
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        // Folders a test made read-only must be opened up again to be emptied.
        for (fs::recursive_directory_iterator it(m_path, error), end; !error && it != end;
             it.increment(error)) {
            if (it->is_directory(error) && !it->is_symlink(error)) {
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
            }
        }
        fs::remove_all(m_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

inline fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Leaves a real store file with enough rows to span several pages; closing it folds the
// journal back into the file, so the bytes on disk are the whole store.
inline void WriteRealStore(const fs::path& file) {
    CapturingLog log;
    auto store = OpenSqliteSettingsStore(file, log);
    for (int i = 0; i < 300; ++i) {
        store->SetString("T01 ** " + std::to_string(i), std::string(50, static_cast<char>('a' + i % 26)));
    }
    store->SetInt("keyOpen", 44);
}

// While it lives, no file may grow past the size `file` has now, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(const fs::path& file) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = static_cast<rlim_t>(fs::file_size(file));
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = SIG_DFL;
};

} // namespace platform::store_test

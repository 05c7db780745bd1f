#pragma once

#include <QString>
#include <sys/types.h>

// Replaces a file without ever losing it: the new content goes to a temporary file in
// the same folder, which is renamed over the target only when complete. Until commit()
// succeeds the target is untouched; an unfinished temporary file is removed. A target
// that is a link has the file it points to replaced; a read-only target is refused.
class SafeReplace {
public:
    enum class Durability {
        Synced,  // flushed to disk before and after the rename: survives a power cut
        Scratch, // flushed to the system only: survives a crash of the program
    };

    explicit SafeReplace(const QString &target, Durability durability = Durability::Synced);
    ~SafeReplace();
    SafeReplace(const SafeReplace &) = delete;
    SafeReplace &operator=(const SafeReplace &) = delete;

    // Creates the temporary file (with the target's permissions when it exists).
    bool begin();
    const QString &temporaryPath() const { return m_temporary; }
    // Renames the complete temporary file over the target.
    bool commit();

private:
    QString m_target;
    Durability m_durability;
    QString m_temporary;
    mode_t m_mode = 0;
    bool m_keepMode = false;
};

#pragma once
// The MP3 file in the making: a hidden file of its own beside the destination
// (".song.mp3.part"), which takes its final name only when it is whole, and
// then without replacing anything. Until then no file under a final name
// exists, and a failed or cancelled conversion leaves nothing behind.

#include <QString>

#include <optional>

class TPartFile {
public:
    TPartFile() = default;
    TPartFile(const TPartFile&) = delete;
    TPartFile& operator=(const TPartFile&) = delete;
    // Removes the hidden file unless it has taken its final name.
    ~TPartFile();

    // Makes the hidden file for `destination` in its folder (a name that no
    // other conversion holds). The reason when the folder cannot be written.
    std::optional<QString> Create(const QString& destination);

    // The hidden file's full name, for the tool that writes it.
    const QString& Path() const { return FPath; }

    // Gives the file the name `destination`, or when that is taken by now
    // the next free numbered one ("song (2).mp3"), atomically and never
    // replacing anything. The name it took, or the reason it could not.
    std::optional<QString> Commit(const QString& destination, QString& reason);

private:
    QString FPath;  // empty once committed or removed
};

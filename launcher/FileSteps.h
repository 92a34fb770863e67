// The launcher's steps on files: it writes only files it has just made under a fresh name, and puts
// a copy into place only where no entry is, so nothing is written through a link or over a file.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Whether anything has the name, a dangling link included.
bool EntryExists(const QString& path);
bool IsSymLink(const QString& path);

// The content of the regular file at path (a link followed), without waiting on a pipe or a
// device: nothing when it is no regular file or cannot be read, else at most limit + 1 bytes, so
// that a longer file shows as one.
std::optional<QByteArray> ReadRegularFile(const QString& path, qsizetype limit);

// Copies the file from to the name to, where nothing has that name: into a hidden temporary file
// beside it, put into place with a hard link, which fails if anything has the name meanwhile.
bool CopyNew(const QString& from, const QString& to);

// Replaces the launcher's own file with text, through a fresh file renamed over it; a link there is
// replaced, not written through.
bool WriteOwn(const QString& path, const QByteArray& text);

// Renames from to to, where nothing has that name.
bool RenameNew(const QString& from, const QString& to);

// Removes the temporary files that earlier starts left in folder when they were stopped.
void RemoveLeftovers(const QString& folder);

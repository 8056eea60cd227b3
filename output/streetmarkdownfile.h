#pragma once

#include "pendingfile.h"
#include "streetdocument.h"

#include <QString>
#include <vector>

namespace output {

// The factor the note's map picture is enlarged by, so its numbers read easily on screen.
constexpr int kMarkdownMapScale = 2;

// The files WriteStreetMarkdown writes: the numbered map picture first, then the note. Throws
// street::Failure(InvalidArgument) naming the note when its path is the picture's own.
std::vector<FileBytes> StreetMarkdownFiles(const QString &path, const StreetDocument &document,
                                           int mapScale = kMarkdownMapScale);

// Writes the Markdown note (StreetMarkdown) at path and the numbered map picture, enlarged
// mapScale times, beside it as a PNG of the note's name with ".png" for its suffix. Each file is
// replaced in one step and nothing is replaced unless both can be created; the picture goes in
// first, so the note never links a missing one. Returns the picture's path. Throws street::Failure
// naming the file (FileCannotBeOpened, Platform, or InvalidArgument when the note's path is the
// picture's own).
QString WriteStreetMarkdown(const QString &path, const StreetDocument &document,
                            int mapScale = kMarkdownMapScale);

} // namespace output

#pragma once

#include <QString>

namespace talvo {

// The desktop's "open" of a document with its associated program. The
// windows implement it with the desktop services; tests record the calls.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // False when the desktop could not start a program for the document.
    virtual bool openDocument(const QString& nativePath) = 0;
    // False when the desktop is known to have no program set for the kind of
    // document (a PDF without a PDF viewer); true when it has one or cannot
    // tell.
    [[nodiscard]] virtual bool hasProgramFor(const QString& nativePath) = 0;
};

}  // namespace talvo

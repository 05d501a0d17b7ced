#pragma once

#include "common/helpers/DocumentOpener.h"

namespace talvo {

// Opens documents with the program the desktop associates with them.
class DesktopDocumentOpener final : public DocumentOpener {
public:
    bool openDocument(const QString& nativePath) override;
    // Asks xdg-mime for the default program of the document's type; a
    // desktop without xdg-mime cannot tell, and counts as having one.
    [[nodiscard]] bool hasProgramFor(const QString& nativePath) override;
};

}  // namespace talvo

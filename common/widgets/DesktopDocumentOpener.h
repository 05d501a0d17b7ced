#pragma once

#include "common/helpers/DocumentOpener.h"

namespace talvo {

// Opens documents with the program the desktop associates with them.
class DesktopDocumentOpener final : public DocumentOpener {
public:
    bool openDocument(const QString& nativePath) override;
};

}  // namespace talvo

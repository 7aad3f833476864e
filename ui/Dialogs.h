#pragma once

#include "WindowView.h"

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace quenteb {

// Every modal dialog the window shows passes through here, so that tests
// can answer them from a script. Paths are bytes (see FilePaths.h).
class TDialogs {
public:
    virtual ~TDialogs() = default;

    // The files chosen in the open dialog (several allowed); empty when cancelled.
    virtual std::vector<std::string> OpenFiles(QWidget* Owner) = 0;
    // The save dialog, captioned Caption unless that is empty; a name typed
    // without an extension gets ".csv" when CSV is chosen.
    virtual TSaveChoice SaveFile(QWidget* Owner, const QString& Caption) = 0;
    // The folder a collection is checked against; empty when cancelled.
    virtual std::string ChooseFolder(QWidget* Owner) = 0;
    // A message box with one OK button.
    virtual void ShowMessage(QWidget* Owner, const QString& Caption, const QString& Text, TMessageIcon Icon) = 0;
};

// Qt's own widget dialogs.
class TQtDialogs : public TDialogs {
public:
    std::vector<std::string> OpenFiles(QWidget* Owner) override;
    TSaveChoice SaveFile(QWidget* Owner, const QString& Caption) override;
    std::string ChooseFolder(QWidget* Owner) override;
    void ShowMessage(QWidget* Owner, const QString& Caption, const QString& Text, TMessageIcon Icon) override;
};

} // namespace quenteb

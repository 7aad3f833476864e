#pragma once

#include "Dialogs.h"

#include <QList>
#include <QWidget>

#include <string>
#include <vector>

namespace quenteb {

// Answers the window's open dialogs from a script, cancels its save dialogs,
// and records its message boxes.
class TScriptedDialogs : public TDialogs {
public:
    struct TMessage {
        QString Caption;
        QString Text;
        TMessageIcon Icon;
    };

    QList<std::vector<std::string>> OpenAnswers;  // paths as bytes; an empty answer is a cancel
    QStringList SaveCaptions;  // the caption of each save dialog shown
    QList<TMessage> Messages;
    int OpenCount = 0;
    QList<std::string> FolderAnswers;  // an empty answer is a cancel

    std::vector<std::string> OpenFiles(QWidget*) override
    {
        ++OpenCount;
        return OpenAnswers.isEmpty() ? std::vector<std::string>() : OpenAnswers.takeFirst();
    }
    TSaveChoice SaveFile(QWidget*, const QString& Caption) override
    {
        SaveCaptions << Caption;
        return {};
    }
    std::string ChooseFolder(QWidget*) override { return FolderAnswers.isEmpty() ? std::string() : FolderAnswers.takeFirst(); }
    void ShowMessage(QWidget*, const QString& Caption, const QString& Text, TMessageIcon Icon) override
    {
        Messages.append({Caption, Text, Icon});
    }
};

} // namespace quenteb

#pragma once

#include "Dialogs.h"

#include <QList>
#include <QWidget>

#include <new>
#include <string>
#include <vector>

// Answers the window's dialogs from a script and records its message boxes.
class TScriptedDialogs : public TDialogs {
public:
    struct TMessage {
        QString Caption;
        QString Text;
        TMessageIcon Icon;
        bool UnderWaitCursor;  // whether a control of the window still showed the wait cursor
    };

    QList<std::vector<std::string>> OpenAnswers;  // paths as bytes; an empty answer is a cancel
    QList<TSaveChoice> SaveAnswers;
    QStringList SaveCaptions;  // the caption of each save dialog shown
    QList<TMessage> Messages;
    int OpenCount = 0;
    bool OutOfMemory = false;  // the file dialogs fail for want of memory

    std::vector<std::string> OpenFiles(QWidget*) override
    {
        ++OpenCount;
        if (OutOfMemory) throw std::bad_alloc();
        return OpenAnswers.isEmpty() ? std::vector<std::string>() : OpenAnswers.takeFirst();
    }
    TSaveChoice SaveFile(QWidget*, const QString& Caption) override
    {
        if (OutOfMemory) throw std::bad_alloc();
        SaveCaptions << Caption;
        return SaveAnswers.isEmpty() ? TSaveChoice() : SaveAnswers.takeFirst();
    }
    void ShowMessage(QWidget* Owner, const QString& Caption, const QString& Text, TMessageIcon Icon) override
    {
        Messages.append({Caption, Text, Icon, WaitCursorShown(Owner)});
    }

private:
    static bool WaitCursorShown(QWidget* Owner)
    {
        for (const QWidget* Control : Owner->findChildren<QWidget*>())
            if (Control->testAttribute(Qt::WA_SetCursor) && Control->cursor().shape() == Qt::WaitCursor) return true;
        return false;
    }
};

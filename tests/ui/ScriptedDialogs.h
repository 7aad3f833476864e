#pragma once

#include "Dialogs.h"

#include <QList>
#include <QWidget>

#include <new>

// Answers the window's dialogs from a script and records its message boxes.
class TScriptedDialogs : public TDialogs {
public:
    struct TMessage {
        QString Caption;
        QString Text;
        TMessageIcon Icon;
        bool UnderWaitCursor;  // whether a control of the window still showed the wait cursor
    };

    QList<QStringList> OpenAnswers;  // an empty answer is a cancel
    QList<QString> SaveAnswers;
    QList<TMessage> Messages;
    int OpenCount = 0;
    bool OutOfMemory = false;  // the file dialogs fail for want of memory

    QStringList OpenFiles(QWidget*) override
    {
        ++OpenCount;
        if (OutOfMemory) throw std::bad_alloc();
        return OpenAnswers.isEmpty() ? QStringList() : OpenAnswers.takeFirst();
    }
    QString SaveFile(QWidget*) override
    {
        if (OutOfMemory) throw std::bad_alloc();
        return SaveAnswers.isEmpty() ? QString() : SaveAnswers.takeFirst();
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

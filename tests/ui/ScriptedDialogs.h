#pragma once

#include "Dialogs.h"

#include <QList>

// Answers the window's dialogs from a script and records its message boxes.
class TScriptedDialogs : public TDialogs {
public:
    struct TMessage {
        QString Caption;
        QString Text;
        TMessageIcon Icon;
    };

    QList<QStringList> OpenAnswers;  // an empty answer is a cancel
    QList<QString> SaveAnswers;
    QList<TMessage> Messages;
    int OpenCount = 0;

    QStringList OpenFiles(QWidget*) override
    {
        ++OpenCount;
        return OpenAnswers.isEmpty() ? QStringList() : OpenAnswers.takeFirst();
    }
    QString SaveFile(QWidget*) override { return SaveAnswers.isEmpty() ? QString() : SaveAnswers.takeFirst(); }
    void ShowMessage(QWidget*, const QString& Caption, const QString& Text, TMessageIcon Icon) override
    {
        Messages.append({Caption, Text, Icon});
    }
};

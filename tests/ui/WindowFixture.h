#pragma once

#include "EntryLine.h"
#include "Main.h"
#include "ScriptedDialogs.h"
#include "TempDir.h"
#include "controls/TBitBtn.h"
#include "controls/TListBox.h"
#include "controls/TRadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quenteb {

// Three entries, told apart by their IDs (PCS, GCB, MYP) as A, B and C.
inline const std::string A = EntryLine(1, "PCS00001", 1500, 7, "B.LZH", "\xB6\xC5 \x93\xFA\x96\x7B");  // "ｶﾅ 日本"
inline const std::string B = EntryLine(2, "GCB00002", 20, 30, "A.LZH", "second", "89/12/31");
inline const std::string C = EntryLine(3, "MYP00003", 4000, 12, "C.LZH", "third", "05/01/02");

inline QString Q(const std::string& Path) { return QString::fromStdString(Path); }

inline std::vector<std::string> Bytes(const QStringList& Paths)
{
    std::vector<std::string> Names;
    for (const QString& Path : Paths) Names.push_back(QFile::encodeName(Path).toStdString());
    return Names;
}

// "テスト.txt" in Shift-JIS, as a file from PC-98 or DOS media is named.
inline const std::string ShiftJisName = "\x83\x65\x83\x58\x83\x67.txt";
inline const QString ShiftJisNameShown = QStringLiteral("\uFFFDe\uFFFDX\uFFFDg.txt");

inline const QColor clRed(0xFF, 0, 0);
inline const QColor clGreen(0, 0x80, 0);

// The window in a fresh folder for each test, with its dialogs answered from
// a script: what every window test shares.
class TWindowFixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TTempDir> Dir;
    std::unique_ptr<TScriptedDialogs> Dialogs;
    std::unique_ptr<TForm1> Form;
    QString First, Second;

    template <typename T>
    T* Control(const char* Name)
    {
        T* Found = Form->findChild<T*>(QString::fromLatin1(Name));
        if (!Found) qFatal("no control %s", Name);
        return Found;
    }

    // The list's menu item of that caption; null when it has none.
    QAction* MenuItem(const QString& Caption)
    {
        for (QAction* Action : Control<TListBox>("ListBox1")->actions())
            if (Action->text() == Caption) return Action;
        return nullptr;
    }

    QStringList Listed()
    {
        QStringList Lines;
        auto* List = Control<TListBox>("ListBox1");
        for (int i = 0; i < List->count(); ++i) Lines << List->Line(i);
        return Lines;
    }

    // The entries listed, by letter, in list order.
    QString Order()
    {
        QString Letters;
        for (const QString& Line : Listed()) Letters += Line.contains("PCS") ? 'A' : Line.contains("GCB") ? 'B' : 'C';
        return Letters;
    }

    QStringList Figures()
    {
        QStringList Texts;
        for (const char* Name : {"Label16", "Label17", "Label18", "Label19", "Label20"})
            Texts << Control<QLabel>(Name)->text();
        return Texts;
    }

    void ReadChosen(const QStringList& Paths)
    {
        Dialogs->OpenAnswers.append(Bytes(Paths));
        Control<TBitBtn>("BitBtn1")->click();
    }

    void Choose(const char* Group, int Item)
    {
        Control<TRadioGroup>(Group)->findChildren<QRadioButton*>().at(Item)->click();
    }

    QColor Background(const char* Name)
    {
        auto* Label = Control<QLabel>(Name);
        return Label->autoFillBackground() ? Label->palette().color(QPalette::Window) : QColor();
    }

    // A listing of Count entries whose lines are too long for the list's width.
    QString LongListing(int Count)
    {
        std::vector<std::string> Lines;
        for (int i = 1; i <= Count; ++i) Lines.push_back(EntryLine(i, "LONG", i, 1, "L.TXT", std::string(60, 'x')));
        return Q(Dir->Write("long.txt", Crlf(Lines)));
    }

    // Answers the next real file dialog: Fill sets it up, and it is accepted.
    // A question or warning that follows is kept in BoxText and answered
    // "No", and the dialog is then cancelled.
    void AnswerFileDialog(const std::function<void(QFileDialog&)>& Fill, QString& BoxText)
    {
        QTimer::singleShot(0, this, [this, Fill, &BoxText] {
            QPointer<QFileDialog> Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(Dialog);
            Fill(*Dialog);
            QTimer::singleShot(0, this, [Dialog, &BoxText] {
                if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    BoxText = Box->text();
                    Box->done(QMessageBox::No);
                }
                if (Dialog && Dialog->isVisible()) Dialog->reject();
            });
            QMetaObject::invokeMethod(Dialog, "accept");
        });
    }

    // A name typed into the file dialog's name box, in the test's folder.
    std::function<void(QFileDialog&)> TypeName(const QString& Name)
    {
        return [this, Name](QFileDialog& Dialog) {
            Dialog.setDirectory(Q(Dir->Path("")));
            Dialog.findChild<QLineEdit*>("fileNameEdit")->setText(Name);
        };
    }

    // Drags the data over the window and drops it there, if the window takes it.
    bool DragAndDrop(const QMimeData& Data)
    {
        QDragEnterEvent Enter(QPoint(10, 10), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &Enter);
        if (!Enter.isAccepted()) return false;
        QDropEvent Drop(QPointF(10, 10), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &Drop);
        return true;
    }

protected slots:
    void init()
    {
        Dir = std::make_unique<TTempDir>();
        First = Q(Dir->Write("first.txt", Crlf({ListingHeading, A, "", B})));
        Second = Q(Dir->Write("second.txt", Crlf({ListingHeading, C})));
        Dialogs = std::make_unique<TScriptedDialogs>();
        Form = std::make_unique<TForm1>(*Dialogs);
        Form->show();
        QApplication::setActiveWindow(Form.get());
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    void cleanup()
    {
        Form.reset();
        Dialogs.reset();
        Dir.reset();
    }
};

} // namespace quenteb

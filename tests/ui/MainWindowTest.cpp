/*
 * Drives the main window through its own controls and checks the result on screen: geometry,
 * fonts, focus, listing, figures and messages. A test usually reads listings through the helper
 * ReadChosen, acts on a control looked up by name, then compares what Order, Listed or Figures
 * reports. Message boxes and dialog answers go through the Dialogs object, except where a
 * TQtDialogs is created to exercise Qt's real file dialogs. Two tests leave the window aside: one
 * starts the built program as a process, the other calls ParseCommandLine. RunMainWindowTest hands
 * the whole set to QtTest.
 */
#include "ApplicationIdentity.h"
#include "Dialogs.h"
#include "QtOptions.h"
#include "Version.h"
#include "WindowFixture.h"
#include "controls/TLabel.h"

#include <QGroupBox>
#include <QProcess>
#include <QScrollBar>
#include <QUrl>
#include <filesystem>

#include <sys/stat.h>

using namespace quenteb;

// QtTest runs the private slots in the order they are declared; a slot ending in _data only fills
// the table for its namesake, which then runs once per row. A failed QCOMPARE or QVERIFY returns
// from the slot at once, so later checks may rely on earlier ones. The tests count on a window
// into which nothing has been read yet. Q_OBJECT in a .cpp file is why MainWindowTest.moc is
// included at the end.
class MainWindowTest : public TWindowFixture {
    Q_OBJECT

private slots:
    // Each row's name is also the name of the control it describes, which the test reads back with
    // currentDataTag. Geometry is relative to the parent in the third value, so the buttons in
    // GroupBox1 start near its corner and not the window's.
    void controlsStartAsDrawnUp_data()
    {
        QTest::addColumn<QString>("Kind");
        QTest::addColumn<QString>("Parent");
        QTest::addColumn<QRect>("Geometry");
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<bool>("Enabled");
        QTest::addColumn<bool>("Visible");
        QTest::addColumn<int>("FontPixels");

        // The values have to be streamed in the order of the addColumn calls and with their types,
        // because QtTest checks each value against its column. The defaults describe an enabled,
        // visible control in the 16-pixel font; rows spell out only what differs.
        const auto Row = [](const char* Name, const char* Kind, const char* Parent, QRect Geometry, const char* Caption,
                            bool Enabled = true, bool Visible = true, int FontPixels = 16) {
            QTest::newRow(Name) << Kind << Parent << Geometry << QString::fromUtf8(Caption) << Enabled << Visible
                                << FontPixels;
        };
        // The headings end where the list begins: its frame stays whole.
        Row("Label1", "TLabel", "TForm1", {0, 8, 32, 16}, "所在", true, false);
        Row("Label2", "QLabel", "TForm1", {0, 8, 48, 16}, "SortNo");
        Row("Label3", "TLabel", "TForm1", {56, 8, 16, 16}, "No");
        Row("Label4", "TLabel", "TForm1", {112, 8, 16, 16}, "ID");
        Row("Label5", "TLabel", "TForm1", {176, 8, 32, 16}, "Date");
        Row("Label6", "TLabel", "TForm1", {248, 8, 32, 16}, "Byte");
        Row("Label7", "TLabel", "TForm1", {304, 8, 24, 16}, "Ref");
        Row("Label8", "QLabel", "TForm1", {336, 8, 8, 16}, "T");
        Row("Label9", "TLabel", "TForm1", {368, 8, 64, 16}, "FileName");
        Row("Label10", "TLabel", "TForm1", {480, 8, 64, 16}, "SoftName");
        Row("Edit1", "TFindEdit", "TForm1", {568, 0, 105, 24}, "");
        Row("Label21", "QLabel", "TForm1", {681, 3, 112, 18}, "", true, true, 12);
        // The key group and the figures grew; the controls after them moved
        // along, and the list grew with the window.
        Row("ListBox1", "TListBox", "TForm1", {0, 24, 793, 220}, "");
        // A radio group's caption is written as its title, a colon, and its items joined by bars.
        // The test builds the same form, so the item order is checked too, and other tests depend
        // on that order as key numbers.
        Row("RadioGroup1", "TRadioGroup", "TForm1", {4, 256, 158, 137},
            "ｿｰﾄｷｰ: No|Byte|Ref|ID|FileName|Date|SoftName");
        Row("RadioGroup2", "TRadioGroup", "TForm1", {169, 256, 73, 137}, "ｿｰﾄ方法: 降順|昇順");
        Row("GroupBox1", "QGroupBox", "TForm1", {249, 255, 81, 138}, "ﾌｧｲﾙ");
        Row("BitBtn1", "TBitBtn", "GroupBox1", {8, 32, 65, 25}, "読込み");
        Row("BitBtn2", "TBitBtn", "GroupBox1", {8, 88, 65, 25}, "書込み", false);
        Row("BitBtn4", "TBitBtn", "GroupBox1", {8, 61, 65, 22}, "所在確認", false);
        Row("GroupBox3", "QGroupBox", "TForm1", {337, 255, 376, 138}, "ﾗｲﾌﾞﾗﾘ情報");
        Row("Label11", "QLabel", "GroupBox3", {9, 32, 48, 18}, "ﾃﾞｰﾀ数");
        Row("Label14", "QLabel", "GroupBox3", {9, 64, 64, 18}, "Byte平均");
        Row("Label15", "QLabel", "GroupBox3", {9, 96, 56, 18}, "Ref平均");
        Row("Label16", "QLabel", "GroupBox3", {88, 32, 48, 18}, "");
        Row("Label19", "QLabel", "GroupBox3", {88, 64, 80, 18}, "");
        Row("Label20", "QLabel", "GroupBox3", {88, 96, 73, 18}, "");
        Row("Label12", "QLabel", "GroupBox3", {176, 32, 64, 18}, "Byte合計");
        Row("Label17", "QLabel", "GroupBox3", {248, 32, 8, 18}, "");
        Row("Label13", "QLabel", "GroupBox3", {176, 64, 56, 18}, "Ref合計");
        Row("Label18", "QLabel", "GroupBox3", {248, 64, 8, 18}, "");
        Row("Label22", "QLabel", "GroupBox3", {9, 115, 364, 18}, "");
        Row("ExitBtn", "TBitBtn", "TForm1", {718, 351, 67, 34}, "終了", true, true, 12);
        Row("BitBtn3", "TBitBtn", "TForm1", {720, 288, 65, 33}, "ソート", false, true, 12);
        Row("ListBox2", "TListBox", "TForm1", {184, 128, 193, 65}, "", true, false, 12);
    }

    void controlsStartAsDrawnUp()
    {
        QFETCH(QString, Kind);
        QFETCH(QString, Parent);
        QFETCH(QRect, Geometry);
        QFETCH(QString, Caption);
        QFETCH(bool, Enabled);
        QFETCH(bool, Visible);
        QFETCH(int, FontPixels);

        auto* Widget = Control<QWidget>(QTest::currentDataTag());
        // The form's kinds are named without the project's namespace.
        QCOMPARE(QString::fromLatin1(Widget->metaObject()->className()).remove(QStringLiteral("quenteb::")), Kind);
        QCOMPARE(Widget->parentWidget()->objectName(), Parent);
        if (auto* List = qobject_cast<TListBox*>(Widget); List && List->IntegralHeight()) {
            // Shrunk to whole lines inside the style's frame.
            const int Frame = 2 * List->frameWidth();
            // The integer division drops the part of a line that does not fit. For ListBox1, drawn
            // 220 high with 18-pixel lines and, say, a frame of 1 pixel a side: (220 - 2) / 18 is
            // 12 lines, so 2 + 12 * 18 = 218 is expected.
            Geometry.setHeight(Frame + (Geometry.height() - Frame) / List->ItemHeight() * List->ItemHeight());
        }
        QCOMPARE(Widget->geometry(), Geometry);
        QString Shown;
        // The narrower kind is tried before the wider one, TRadioGroup ahead of QGroupBox, so that
        // a radio group is compared with its items and not by title alone. A list has no caption:
        // it must be empty, and Shown stays empty to match its row.
        if (auto* Label = qobject_cast<QLabel*>(Widget)) Shown = Label->text();
        else if (auto* Group = qobject_cast<TRadioGroup*>(Widget)) Shown = Group->title() + ": " + Group->Items().join('|');
        else if (auto* Box = qobject_cast<QGroupBox*>(Widget)) Shown = Box->title();
        else if (auto* Button = qobject_cast<QAbstractButton*>(Widget)) Shown = Button->text();
        else if (auto* List = qobject_cast<TListBox*>(Widget)) QCOMPARE(List->count(), 0);
        else if (auto* Edit = qobject_cast<QLineEdit*>(Widget)) Shown = Edit->text();
        QCOMPARE(Shown, Caption);
        QCOMPARE(Widget->isEnabled(), Enabled);
        QCOMPARE(Widget->isVisible(), Visible);
        QCOMPARE(Widget->font().pixelSize(), FontPixels);
        // Label7 heads the Ref column, and Ref is the key chosen at the start, so it alone is red.
        // The other labels must show the window's own colour.
        if (qobject_cast<QLabel*>(Widget)) {
            const QColor Expected = Widget->objectName() == "Label7" ? clRed : Form->palette().color(QPalette::Window);
            QCOMPARE(Background(QTest::currentDataTag()), Expected);
        }
    }

    void windowStartsAsDrawnUp()
    {
        QCOMPARE(Form->windowTitle(), QStringLiteral("Quenteb Ver1.00"));
        QCOMPARE(Form->size(), QSize(799, 408));
        // The starting size is also the smallest, so the controls can't be squeezed below the
        // positions in the table above.
        QCOMPARE(Form->minimumSize(), QSize(799, 408));
        // Centred on its screen (to the pixel that an odd width leaves).
        QVERIFY((Form->geometry().center() - Form->screen()->availableGeometry().center()).manhattanLength() <= 1);
        QCOMPARE(Form->font().pixelSize(), 12);
        // Index 2 is Ref among the keys and index 0 is 降順, descending. Listings read without
        // touching the groups therefore come out by Ref, largest first, which is the order many
        // tests below expect as BCA.
        QCOMPARE(Control<TRadioGroup>("RadioGroup1")->ItemIndex(), 2);
        QCOMPARE(Control<TRadioGroup>("RadioGroup2")->ItemIndex(), 0);
        QCOMPARE(Control<TListBox>("ListBox1")->ItemHeight(), 18);
        QCOMPARE(Control<TListBox>("ListBox1")->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(Control<TBitBtn>("ExitBtn")->Kind(), TBitBtn::bkCancel);
        QCOMPARE(Control<TBitBtn>("BitBtn3")->Kind(), TBitBtn::bkYes);
        QVERIFY(Control<TBitBtn>("BitBtn1")->icon().isNull());
        QVERIFY(!Control<TBitBtn>("ExitBtn")->icon().isNull());
        QVERIFY(!Control<TBitBtn>("BitBtn3")->icon().isNull());
    }

    void fontsLineTheColumnsUpUnderTheHeadings()
    {
        // One half-width character is 8 pixels: "SortNo" fills its 48-pixel heading.
        const QFont Fixed = Control<QLabel>("Label2")->font();
        // QFontInfo names the font the system really supplied, not the one asked for. Without
        // IPAGothic installed the test stops here with the family's name instead of at a pixel
        // width that is harder to explain.
        QCOMPARE(QFontInfo(Fixed).family(), QStringLiteral("IPAGothic"));
        QCOMPARE(QFontMetrics(Fixed).horizontalAdvance(QStringLiteral("SortNo")), 48);
        // The sort number takes the first five cells of a line, four for the number and one space,
        // so 5 * 8 = 40 pixels come before the entry's own text.
        QCOMPARE(QFontMetrics(Control<TListBox>("ListBox1")->font()).horizontalAdvance(QStringLiteral("   1 ")), 40);
        // The window font falls back to a Japanese proportional face.
        QCOMPARE(QFontInfo(Control<TBitBtn>("ExitBtn")->font()).family(), QStringLiteral("IPAPGothic"));
    }

    // Tab reads the form left to right, top to bottom, and Shift+Tab back.
    void tabOrderFollowsTheForm()
    {
        // BitBtn2, BitBtn3 and BitBtn4 start disabled, and Tab passes over disabled controls. Only
        // after a read are all nine stops there.
        ReadChosen({First, Second});  // Write and Sort enabled
        const QStringList Expected = {"Edit1",   "ListBox1", "RadioGroup1", "RadioGroup2", "BitBtn1",
                                      "BitBtn4", "BitBtn2",  "BitBtn3",     "ExitBtn"};
        // A radio button stands for its group.
        const auto Focused = [] {
            QWidget* Widget = QApplication::focusWidget();
            return qobject_cast<QRadioButton*>(Widget) ? Widget->parentWidget()->objectName() : Widget->objectName();
        };
        // The window opens with the focus on the key chosen, as before.
        QCOMPARE(QApplication::focusWidget(), Control<TRadioGroup>("RadioGroup1")->findChildren<QRadioButton*>().at(2));
        Control<QWidget>("Edit1")->setFocus(Qt::TabFocusReason);
        QStringList Forward = {Focused()}, Backward;
        // Forward already holds the starting field, so nine Tabs make ten names and the last must
        // be Edit1 again: the order is a closed ring.
        for (int i = 0; i < Expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Forward << Focused();
        }
        QCOMPARE(Forward, Expected + QStringList{"Edit1"});
        // The focus is back on Edit1. Nine steps backwards visit ExitBtn first and Edit1 last, and
        // as each name is put in front, the finished list reads in forward order.
        for (int i = 0; i < Expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            Backward.prepend(Focused());
        }
        QCOMPARE(Backward, Expected);
    }

    // Down leaves the search field for the first line it found.
    void downGoesFromTheSearchToTheListsFirstLine()
    {
        ReadChosen({First, Second});
        auto* Find = Control<QLineEdit>("Edit1");
        auto* List = Control<TListBox>("ListBox1");
        Find->setFocus();
        // The search takes effect while typing. "d" matches B and C but not A, so the default BCA
        // shrinks to BC.
        QTest::keyClicks(Find, "d");
        QTest::keyClick(Find, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), List);
        QCOMPARE(List->currentRow(), 0);
        QCOMPARE(List->selectionModel()->selectedRows(), QModelIndexList{List->model()->index(0, 0)});
        // The list is still narrowed: leaving the field with Down neither ends the search nor
        // sorts again.
        QCOMPARE(Order(), QStringLiteral("BC"));
        // Down goes on down the list from there.
        QTest::keyClick(List, Qt::Key_Down);
        QCOMPARE(List->currentRow(), 1);
    }

    // Ctrl+K checks against a folder: a mark before each line under the
    // status heading, the other headings moved along by its four cells,
    // the counts under the figures and where each file was found as the
    // line's tooltip, until the check is cleared from the list's menu.
    void checkMarksTheLinesUntilCleared()
    {
        const std::string Lib = Dir->Path("lib");
        // The folder holds two files for three listed entries. The third line listed names B.LZH,
        // which isn't there, so it gets the × and the tooltip saying that the file was not found.
        std::filesystem::create_directory(FromUtf8(Lib));
        Dir->Write("lib/a.lzh", std::string(20, 'x'));
        Dir->Write("lib/C.LZH", "x");
        ReadChosen({First, Second});
        // The answer has to be queued before the key is sent, since keyClick delivers the key at
        // once and the folder is asked for during that call.
        Dialogs->FolderAnswers << Lib;
        QTest::keyClick(Form.get(), Qt::Key_K, Qt::ControlModifier);
        const QStringList Lines = Listed();
        QCOMPARE(Lines.size(), 3);
        // The mark is one full-width character followed by two spaces. That makes three characters
        // before the usual "   1 ", hence left(8), but four cells on screen, hence the headings'
        // shift of 4 * 8 = 32 pixels below.
        QCOMPARE(Lines[0].left(8), QStringLiteral("○     1 "));
        QCOMPARE(Lines[1].left(1) + Lines[2].left(1), QStringLiteral("△×"));
        QVERIFY(Control<QLabel>("Label1")->isVisible());
        QCOMPARE(Control<QLabel>("Label2")->x(), 32);
        QCOMPARE(Control<QLabel>("Label3")->x(), 56 + 32);
        QCOMPARE(Control<QLabel>("Label22")->text(), QStringLiteral("○1 △1 ×1 ？0 未登録0"));
        auto* List = Control<TListBox>("ListBox1");
        QCOMPARE(List->model()->index(0, 0).data(Qt::ToolTipRole).toString(), Q(Lib + "/a.lzh"));
        QCOMPARE(List->model()->index(2, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("ﾌｧｲﾙが見つかりません"));
        // The command is triggered directly, without opening the menu. Were its text changed,
        // nothing would be triggered and the next check would fail because Label1 is still
        // visible.
        for (QAction* Action : List->actions())
            if (Action->text() == QStringLiteral("所在確認を解除")) Action->trigger();
        QVERIFY(!Control<QLabel>("Label1")->isVisible());
        QCOMPARE(Control<QLabel>("Label2")->x(), 0);
        QCOMPARE(Listed()[0].left(5), QStringLiteral("   1 "));
        QCOMPARE(Control<QLabel>("Label22")->text(), QString());
        QVERIFY(Dialogs->Messages.isEmpty());
    }

    // The figures are count, Byte total, Ref total, Byte average and Ref average. Here 5520 / 3 =
    // 1840, shown as 1.840 with a dot for thousands, and 49 / 3 is shown as the whole number 16.
    // Entry A, with 1500 bytes and a Ref of 7, comes last because the starting order is Ref
    // descending.
    void readListsTwoFilesAndShowsTheFigures()
    {
        ReadChosen({First, Second});
        QCOMPARE(Listed(), QStringList({"   1 " + Q(B), "   2 " + Q(C),
                                        "   3 " + Q(EntryLine(1, "PCS00001", 1500, 7, "B.LZH", "ｶﾅ 日本"))}));
        // Five figures with the locale's separator (the tests run in German).
        QCOMPARE(Figures(), QStringList({"3", "5.520", "49", "1.840", "16"}));
        // Label17 is only 8 pixels wide in the design, so it has to be resized to its text or the
        // total would be cut off.
        QCOMPARE(Control<QLabel>("Label17")->width(), Control<QLabel>("Label17")->sizeHint().width());
        QVERIFY(Control<TBitBtn>("BitBtn2")->isEnabled());
        QVERIFY(Control<TBitBtn>("BitBtn3")->isEnabled());
        QVERIFY(Dialogs->Messages.isEmpty());
        QCOMPARE(Control<TListBox>("ListBox2")->count(), 2);
        // WA_SetCursor is set while a widget has a cursor of its own. It must be clear after the
        // read, and after the sort below, or a busy cursor would stay on the control.
        QVERIFY(!Control<TListBox>("ListBox1")->testAttribute(Qt::WA_SetCursor));
        Control<TBitBtn>("BitBtn3")->click();
        QVERIFY(!Control<TBitBtn>("BitBtn3")->testAttribute(Qt::WA_SetCursor));
    }
    void enterSortsUnlessAnotherButtonHasTheFocus()
    {
        // With Sort disabled, Enter must do nothing at all; in particular it must not fall through
        // to the Read button, which would raise OpenCount.
        QTest::keyClick(Control<TListBox>("ListBox1"), Qt::Key_Return);  // Sort still disabled
        QCOMPARE(Dialogs->OpenCount, 0);

        ReadChosen({First, Second});
        // Key 0 is No, and the direction is still descending, so Enter gives CBA. Choosing
        // ascending further down turns this into ABC.
        Choose("RadioGroup1", 0);
        Control<TListBox>("ListBox1")->setFocus();
        QTest::keyClick(Control<TListBox>("ListBox1"), Qt::Key_Return);
        QCOMPARE(Order(), QStringLiteral("CBA"));

        // A focused radio button is not a button that takes Enter for itself.
        auto* Ascending = Control<TRadioGroup>("RadioGroup2")->findChildren<QRadioButton*>().at(1);
        Ascending->click();
        Ascending->setFocus();
        // Key_Enter is the key on the number pad and Key_Return the main one. Both have to sort,
        // so the test uses each.
        QTest::keyClick(Ascending, Qt::Key_Enter);
        QCOMPARE(Order(), QStringLiteral("ABC"));

        auto* Read = Control<TBitBtn>("BitBtn1");
        Read->setFocus();
        QTest::keyClick(Read, Qt::Key_Return);
        // The first opening came from ReadChosen and the second from Enter on BitBtn1, which acts
        // as a press of that button and not as a sort.
        QCOMPARE(Dialogs->OpenCount, 2);
    }

    void escapeClosesTheWindow()
    {
        QTest::keyClick(Control<TListBox>("ListBox1"), Qt::Key_Escape);
        QVERIFY(!Form->isVisible());
    }

    void escapeEndsASearchWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("Focus");
        for (const char* Name : {"ListBox1", "Edit1", "BitBtn1", "ExitBtn", "RadioGroup2"}) QTest::newRow(Name) << Name;
    }

    // A search on, the focus anywhere: Esc ends the search and keeps the
    // library and its order; only then does it close the window.
    void escapeEndsASearchWhereverTheFocusIs()
    {
        QFETCH(QString, Focus);
        ReadChosen({First, Second});
        // Sorting by No first gives CBA, which differs from the order after a read, BCA. That way
        // the check after Esc can tell a kept order from one that was started afresh.
        Choose("RadioGroup1", 0);
        Control<TBitBtn>("BitBtn3")->click();
        Control<QLineEdit>("Edit1")->setText("d");
        QCOMPARE(Order(), QStringLiteral("CB"));
        QWidget* Focused = Control<QWidget>(qPrintable(Focus));
        // A group box isn't what holds the focus, so its first radio button stands in for it.
        if (auto* Group = qobject_cast<TRadioGroup*>(Focused)) Focused = Group->findChildren<QRadioButton*>().at(0);
        Focused->setFocus();
        QTest::keyClick(Focused, Qt::Key_Escape);
        QVERIFY(Form->isVisible());
        QCOMPARE(Control<QLineEdit>("Edit1")->text(), QString());
        QCOMPARE(Order(), QStringLiteral("CBA"));
        QCOMPARE(Figures().first(), QStringLiteral("3"));
        // The search field is empty by now, so the same key in the same place closes the window.
        QTest::keyClick(Focused, Qt::Key_Escape);
        QVERIFY(!Form->isVisible());
    }

    void exitClosesTheWindowBeforeAnyRead()
    {
        Control<TBitBtn>("ExitBtn")->click();
        QVERIFY(!Form->isVisible());
        QVERIFY(Dialogs->Messages.isEmpty());
    }

    void droppedFilesAreRead()
    {
        ReadChosen({First});
        QMimeData Data;
        Data.setUrls({QUrl::fromLocalFile(Second)});
        QVERIFY(DragAndDrop(Data));
        // A drop replaces the library instead of adding to it: the entries of First are gone, and
        // the count is 1.
        QCOMPARE(Order(), QStringLiteral("C"));
        QCOMPARE(Figures().first(), QStringLiteral("1"));

        // The event keeps only a pointer to the mime data, so Web must outlive sendEvent. The
        // enter event is sent by itself because the window has to refuse an address that is no
        // local file as soon as it is dragged in, before any drop.
        QMimeData Web;
        Web.setUrls({QUrl("https://example.org/list.txt")});
        QDragEnterEvent Refused(QPoint(10, 10), Qt::CopyAction, &Web, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &Refused);
        QVERIFY(!Refused.isAccepted());
    }

    void longLinesScrollInsteadOfBeingShortened()
    {
        const std::string Long = EntryLine(9, "LONG", 1, 1, "L.TXT", std::string(60, 'x'));
        ReadChosen({Q(Dir->Write("long.txt", Crlf({Long})))});
        auto* List = Control<TListBox>("ListBox1");
        // At most 100 characters of the entry follow the five of the sort number; left(100)
        // returns a shorter entry whole.
        QCOMPARE(List->Line(0), "   1 " + Q(Long).left(100));
        QCOMPARE(List->textElideMode(), Qt::ElideNone);
        QVERIFY(List->LineWidth() > List->viewport()->width());
        // Qt updates scroll bar ranges when it lays the view out, which can happen after the read
        // has returned. QTRY_VERIFY keeps processing events until the range is there.
        QTRY_VERIFY(List->horizontalScrollBar()->maximum() > 0);
    }

    void theSaveDialogAsksBeforeReplacingAFile()
    {
        // The real dialog: an existing file is chosen, Qt's question is
        // answered "No", and the dialog is then cancelled.
        TQtDialogs Real;
        QString Question;
        // The answers must be arranged beforehand, because SaveFile returns only once its dialog
        // has closed. An empty path is how it reports a cancelled dialog.
        AnswerFileDialog([&](QFileDialog& Dialog) { Dialog.selectFile(First); }, Question);
        QCOMPARE(Real.SaveFile(Form.get(), {}).Path, std::string());
        QVERIFY2(Question.contains(QFileInfo(First).fileName()), qPrintable(Question));
    }

    void everySortShowsTheFirstLineAtTheTopWithNothingSelected()
    {
        ReadChosen({LongListing(40)});
        auto* List = Control<TListBox>("ListBox1");
        // Both bars need room to move before the test goes on; otherwise their return to 0 after
        // the sort would prove nothing.
        QTRY_VERIFY(List->verticalScrollBar()->maximum() > 0 && List->horizontalScrollBar()->maximum() > 0);
        List->verticalScrollBar()->setValue(List->verticalScrollBar()->maximum());
        List->horizontalScrollBar()->setValue(List->horizontalScrollBar()->maximum());
        List->setFocus();
        List->setCurrentRow(30);
        QVERIFY(List->selectionModel()->isRowSelected(30));

        QTest::keyClick(List, Qt::Key_Return);  // sorts, the focus staying on the list
        QCOMPARE(List->verticalScrollBar()->value(), 0);
        QCOMPARE(List->horizontalScrollBar()->value(), 0);
        // This asks which line is really drawn in the top corner, which the scroll bars' values
        // alone don't show.
        QCOMPARE(List->indexAt(QPoint(1, 1)).row(), 0);
        QVERIFY(!List->selectionModel()->hasSelection());
        QCOMPARE(List->currentRow(), -1);
    }

    void headingsScrollSidewaysWithTheList()
    {
        const QStringList Names = {"Label2", "Label3", "Label4", "Label5", "Label6",
                                   "Label7", "Label8", "Label9", "Label10"};
        QMap<QString, QRect> Design;
        // The positions are taken before the read, while nothing is scrolled, and serve as the
        // reference for every offset.
        for (const QString& Name : Names) Design[Name] = Control<QLabel>(qPrintable(Name))->geometry();
        ReadChosen({LongListing(20)});
        auto* List = Control<TListBox>("ListBox1");
        QTRY_VERIFY(List->horizontalScrollBar()->isVisible());

        // Twelve whole lines still show above the bar, and the list stays
        // above the radio groups.
        QCOMPARE(List->viewport()->height(), 12 * List->ItemHeight());
        // The list starts at y 24 and RadioGroup1 at y 256. That leaves 232 pixels for the frame,
        // the scroll bar and 12 * 18 = 216 pixels of lines.
        QVERIFY(List->geometry().bottom() < Control<TRadioGroup>("RadioGroup1")->y());

        for (const int Offset : {20, 60}) {
            List->horizontalScrollBar()->setValue(Offset);
            for (const QString& Name : Names) {
                auto* Heading = Control<QLabel>(qPrintable(Name));
                // Offset 60 shows both cases. Label2 spans 0 to 47 and would end at -13, so it is
                // hidden. Label3 spans 56 to 71 and moves to -4 to 11, so it stays visible with
                // its first four pixels masked. QRect::right is the last pixel inside, which is
                // why >= is used.
                QCOMPARE(Heading->x(), Design[Name].x() - Offset);
                // Scrolled out of the list entirely, a heading is not drawn at
                // all; half out, only its part above the list is.
                QCOMPARE(Heading->isVisible(), Design[Name].right() - Offset >= List->x());
                const QRegion Drawn = Heading->mask().isEmpty() ? QRegion(Heading->rect()) : Heading->mask();
                if (Heading->isVisible()) QVERIFY(Drawn.translated(Heading->pos()).boundingRect().left() >= List->x());
            }
        }
        // The headings must return exactly to their design, so an error that builds up from one
        // scroll to the next would be caught here.
        List->horizontalScrollBar()->setValue(0);
        for (const QString& Name : Names) QCOMPARE(Control<QLabel>(qPrintable(Name))->geometry(), Design[Name]);
    }
    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("Kind");
        QTest::addColumn<QString>("Message");
        QTest::newRow("pipe") << "pipe" << "通常のﾌｧｲﾙではありません";
        QTest::newRow("folder") << "folder" << "ﾌｧｲﾙではなくﾌｫﾙﾀﾞです";
    }

    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, Kind);
        QFETCH(QString, Message);
        const std::string Path = Dir->Path("not-a-file");
        // Both calls return 0 on success, so this line creates the pipe or folder and checks that
        // it worked.
        QCOMPARE(Kind == "pipe" ? ::mkfifo(Path.c_str(), 0600) : ::mkdir(Path.c_str(), 0700), 0);
        ReadChosen({Second});
        // First is readable and comes before the bad path, yet none of it may appear: one file
        // that can't be read makes the whole read fail. Second was read beforehand so that there
        // is a library to keep, and its C must still be listed.
        ReadChosen({First, Q(Path)});  // a pipe without a writer must not block the window
        QCOMPARE(Dialogs->Messages.size(), 1);
        QCOMPARE(Dialogs->Messages[0].Text, Message + ".\n" + Q(Path));
        QCOMPARE(Dialogs->Messages[0].Icon, TMessageIcon::Error);
        QCOMPARE(Order(), QStringLiteral("C"));
    }
    void filesNamedOnTheCommandLineAreReadAsReadWould()
    {
        Form->ReadFiles(Bytes({First, Second}));
        QCOMPARE(Order(), QStringLiteral("BCA"));
        QVERIFY(Control<TBitBtn>("BitBtn3")->isEnabled());
        const QString Missing = Q(Dir->Path("missing.txt"));
        // A failed read leaves the earlier library listed, and reports the file with one message.
        Form->ReadFiles(Bytes({Missing}));
        QCOMPARE(Dialogs->Messages.size(), 1);
        QCOMPARE(Dialogs->Messages[0].Text, "ﾌｧｲﾙが見つかりません.\n" + Missing);
        QCOMPARE(Order(), QStringLiteral("BCA"));
    }

    void optionsAreAnsweredWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("Arguments");
        QTest::addColumn<int>("ExitCode");
        QTest::addColumn<QString>("Out");  // the start of standard output
        QTest::addColumn<QString>("Err");
        const QString Help = "Usage: quenteb [FILE...]\n";
        const QString Bogus = "quenteb: unrecognized option '--bogus'\nTry 'quenteb --help' for more information.\n";
        // Answered options exit with 0 and write to standard output only; an unknown one exits
        // with 2 and writes to standard error only. Help is compared by its beginning, errors in
        // full.
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("quenteb %1\n").arg(QuentebVersion) << "";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << Help << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << Help << "";
        QTest::newRow("--bogus") << QStringList{"--bogus"} << 2 << "" << Bogus;
        QTest::newRow("after a file") << QStringList{"a.txt", "--bogus"} << 2 << "" << Bogus;
        QTest::newRow("-x") << QStringList{"-x"} << 2 << ""
                            << "quenteb: unrecognized option '-x'\nTry 'quenteb --help' for more information.\n";
    }

    // Run where no display can be opened: without the answer coming first,
    // Qt would end the program with its own message.
    void optionsAreAnsweredWithoutADisplay()
    {
        QFETCH(QStringList, Arguments);
        QFETCH(int, ExitCode);
        QFETCH(QString, Out);
        QFETCH(QString, Err);
        QProcess Program;
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        // Removing all three keeps Qt from finding a display or being told of a platform that
        // needs none, whatever environment the tests run in.
        for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) Environment.remove(Name);
        Program.setProcessEnvironment(Environment);
        Program.start(QStringLiteral(QUENTEB_PROGRAM), Arguments);
        QVERIFY(Program.waitForFinished());
        // An exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(Program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Program.exitCode(), ExitCode);
        const QString Output = QString::fromUtf8(Program.readAllStandardOutput());
        // Every string starts with the empty one, so an empty Out needs its own case to require
        // that nothing was printed.
        QVERIFY2(Out.isEmpty() ? Output.isEmpty() : Output.startsWith(Out), qPrintable(Output));
        QCOMPARE(QString::fromUtf8(Program.readAllStandardError()), Err);
    }

    void theCommandLineNamesFilesAsBytesAndPassesQtsOptions_data()
    {
        QTest::addColumn<QList<QByteArray>>("Arguments");
        QTest::addColumn<QList<QByteArray>>("Files");
        QTest::addColumn<QByteArray>("BadOption");
        using L = QList<QByteArray>;
        QTest::newRow("files") << L{"a.txt", "b.txt"} << L{"a.txt", "b.txt"} << QByteArray();
        QTest::newRow("Shift-JIS name") << L{QByteArray::fromStdString(ShiftJisName)}
                                        << L{QByteArray::fromStdString(ShiftJisName)} << QByteArray();
        QTest::newRow("standard input's name") << L{"-", "a.txt"} << L{"-", "a.txt"} << QByteArray();
        QTest::newRow("after --") << L{"--", "-x.txt", "--version"} << L{"-x.txt", "--version"} << QByteArray();
        // -style and --platform each take the next argument as their value, while -reverse and
        // -style=fusion stand alone. Only a.txt is left as a file; without knowing which options
        // take a value, fusion and xcb would be read as files.
        QTest::newRow("Qt's options") << L{"-style", "fusion", "a.txt", "--platform", "xcb", "-reverse", "-style=fusion"}
                                      << L{"a.txt"} << QByteArray();
        QTest::newRow("unknown") << L{"a.txt", "--bogus", "b.txt"} << L{"a.txt", "b.txt"} << QByteArray("--bogus");
        QTest::newRow("unknown short") << L{"-x", "a.txt"} << L{"a.txt"} << QByteArray("-x");
    }

    void theCommandLineNamesFilesAsBytesAndPassesQtsOptions()
    {
        QFETCH(QList<QByteArray>, Arguments);
        QFETCH(QList<QByteArray>, Files);
        QFETCH(QByteArray, BadOption);
        // The pointers refer to the byte arrays in Arguments, which must stay unchanged until
        // parsing is done. No null pointer ends the array, so the parser has to go by the count.
        std::vector<const char*> Argv = {"quenteb"};
        for (const QByteArray& Argument : Arguments) Argv.push_back(Argument.constData());
        const TCommandLine CommandLine = ParseCommandLine(static_cast<int>(Argv.size()), Argv.data(), QtOptions);
        std::vector<std::string> Expected;
        for (const QByteArray& File : Files) Expected.push_back(File.toStdString());
        QCOMPARE(CommandLine.Files, Expected);
        QCOMPARE(CommandLine.Action, BadOption.isEmpty() ? TCommandLine::OpenWindow : TCommandLine::BadUsage);
        QCOMPARE(QByteArray::fromStdString(CommandLine.BadOption), BadOption);
    }

    // A name that is not UTF-8 reaches the core as its bytes, from the
    // command line, a drop, or the open dialog's name box, and is shown with
    // U+FFFD for the bytes that are not.
    void shiftJisNamedFilesAreRead_data()
    {
        QTest::addColumn<QString>("Way");
        QTest::newRow("command line") << "command line";
        QTest::newRow("drop") << "drop";
        QTest::newRow("dialog") << "dialog";
    }

    void shiftJisNamedFilesAreRead()
    {
        QFETCH(QString, Way);
        const std::string Path = Dir->Write(ShiftJisName, Crlf({C}));
        if (Way == "command line") {
            const char* Argv[] = {"quenteb", Path.c_str()};
            Form->ReadFiles(ParseCommandLine(2, Argv, QtOptions).Files);
        } else if (Way == "drop") {
            QMimeData Data;
            // Percent-encoding writes each byte outside plain ASCII as %XX, so the Shift-JIS bytes
            // arrive unchanged. Building the address from a QString would need them to be valid
            // text first. The slash is exempted to keep the path's structure.
            Data.setData("text/uri-list", "file://" + QByteArray::fromStdString(Path).toPercentEncoding("/") + "\r\n");
            QVERIFY(DragAndDrop(Data));
        } else {
            // The name as its owner reads it, typed into Qt's own dialog.
            TQtDialogs Real;
            QString Warning;
            AnswerFileDialog(TypeName(QStringLiteral("テスト.txt")), Warning);
            const std::vector<std::string> Chosen = Real.OpenFiles(Form.get());
            QCOMPARE(Warning, QString());
            // The typed name is Unicode, but what comes back must be the file's own bytes, since
            // these are what opens it.
            QCOMPARE(Chosen, std::vector<std::string>{Path});
            Form->ReadFiles(Chosen);
        }
        QCOMPARE(Order(), QStringLiteral("C"));
        QVERIFY(Dialogs->Messages.isEmpty());
        QCOMPARE(Control<TListBox>("ListBox2")->Line(0), Q(Dir->Path("")) + ShiftJisNameShown);
    }

    // The folder to check, chosen in Qt's own dialog, captioned as the
    // command and showing folders only.
    void theCheckAsksForAFolderInTheRealDialog()
    {
        const std::string Lib = Dir->Path("lib");
        std::filesystem::create_directory(FromUtf8(Lib));
        TQtDialogs Real;
        QString Warning, Title;
        bool FoldersOnly = false;
        // Title and FoldersOnly are noted while the dialog is open, as it can no longer be asked
        // once ChooseFolder has returned. They are captured by reference and so must outlive that
        // call.
        AnswerFileDialog(
            [&](QFileDialog& Dialog) {
                Title = Dialog.windowTitle();
                FoldersOnly = Dialog.fileMode() == QFileDialog::Directory && Dialog.testOption(QFileDialog::ShowDirsOnly);
                TypeName(QStringLiteral("lib"))(Dialog);
            },
            Warning);
        QCOMPARE(Real.ChooseFolder(Form.get()), Lib);
        QCOMPARE(Title, QStringLiteral("所在確認"));
        QVERIFY(FoldersOnly);
        QCOMPARE(Warning, QString());
    }

    void aTypedNameThatNamesNoFileIsRefusedByTheDialog()
    {
        TQtDialogs Real;
        QString Warning;
        // The same name as in the dialog row of shiftJisNamedFilesAreRead, but here no such file
        // has been written, so the dialog warns and the result is empty.
        AnswerFileDialog(TypeName(QStringLiteral("テスト.txt")), Warning);
        QVERIFY(Real.OpenFiles(Form.get()).empty());
        QVERIFY2(Warning.contains(QStringLiteral("テスト.txt")), qPrintable(Warning));
    }

    // Names in reports never carry bytes that could steer a terminal.
    void namesInReportsShowControlBytesAsReplacementCharacters()
    {
        // Three control characters are hidden in the name: 1B, 07, and the pair C2 9B, which is
        // one character, U+009B, in UTF-8. The message must show three U+FFFD, while the printable
        // [31m stays as it is.
        const std::string Missing = Dir->Path("a\x1B[31m\x07\xC2\x9B.txt");
        Form->ReadFiles({Missing});
        QCOMPARE(Dialogs->Messages.size(), 1);
        QCOMPARE(Dialogs->Messages[0].Text,
                 "ﾌｧｲﾙが見つかりません.\n" + Q(Dir->Path("")) + QStringLiteral("a\uFFFD[31m\uFFFD\uFFFD.txt"));
    }

    void theApplicationShowsItsIconAndDesktopEntry()
    {
        PresentAsQuenteb();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.quenteb.quenteb"));
        const QList<QSize> Sizes = QApplication::windowIcon().availableSizes();
        QVERIFY(Sizes.contains(QSize(48, 48)));
        QVERIFY(Sizes.contains(QSize(256, 256)));
    }

    void clickingAKeyHeadingSorts_data()
    {
        // Key and Direction are the indexes expected in the two radio groups afterwards, starting
        // from Ref (2) and descending (0). In "a new key keeps the direction", Label7 is already
        // the key, so the click turns the direction to 1; Label6 then changes the key to 1 and
        // leaves the direction alone.
        QTest::addColumn<bool>("ReadFirst");
        QTest::addColumn<QStringList>("Clicks");
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Direction");
        QTest::addColumn<QString>("Expected");  // the order listed, empty when nothing is read
        QTest::newRow("another key") << true << QStringList{"Label4"} << 3 << 0 << "ACB";
        QTest::newRow("the chosen key turns round") << true << QStringList{"Label7"} << 2 << 1 << "ACB";
        QTest::newRow("and back") << true << QStringList{"Label7", "Label7"} << 2 << 0 << "BCA";
        QTest::newRow("a new key keeps the direction") << true << QStringList{"Label7", "Label6"} << 1 << 1 << "BAC";
        QTest::newRow("No") << true << QStringList{"Label3"} << 0 << 0 << "CBA";
        QTest::newRow("FileName") << true << QStringList{"Label9"} << 4 << 0 << "CAB";
        QTest::newRow("Date") << true << QStringList{"Label5"} << 5 << 0 << "CAB";
        QTest::newRow("SoftName") << true << QStringList{"Label10"} << 6 << 0 << "ACB";
        QTest::newRow("before a Read") << false << QStringList{"Label3"} << 0 << 0 << "";
        QTest::newRow("before a Read, turning round") << false << QStringList{"Label7"} << 2 << 1 << "";
    }

    void clickingAKeyHeadingSorts()
    {
        QFETCH(bool, ReadFirst);
        QFETCH(QStringList, Clicks);
        QFETCH(int, Key);
        QFETCH(int, Direction);
        QFETCH(QString, Expected);
        if (ReadFirst) ReadChosen({First, Second});
        for (const QString& Name : Clicks) QTest::mouseClick(Control<TLabel>(qPrintable(Name)), Qt::LeftButton);
        QCOMPARE(Control<TRadioGroup>("RadioGroup1")->ItemIndex(), Key);
        QCOMPARE(Control<TRadioGroup>("RadioGroup2")->ItemIndex(), Direction);
        QCOMPARE(Order(), Expected);
        // Coloured as choosing the key in its group colours it.
        const char* Coloured[] = {"Label3", "Label6", "Label7"};
        // The position in Coloured is also the key's index: No 0, Byte 1, Ref 2. For keys 3 to 6
        // nothing matches, so all three headings must have the window's colour.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Background(Coloured[i]),
                     i == Key ? (Direction == 0 ? clRed : clGreen) : Form->palette().color(QPalette::Window));
        QVERIFY(Dialogs->Messages.isEmpty());
    }

    void keyHeadingsInviteAClick()
    {
        for (const char* Name : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label9", "Label10"}) {
            auto* Heading = Control<TLabel>(Name);
            QCOMPARE(Heading->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(Heading->toolTip(), QStringLiteral("クリックで並べ替え"));
        }
        // SortNo and T are not sort keys, so these headings must not show a cursor that promises a
        // click.
        for (const char* Name : {"Label2", "Label8"})
            QVERIFY(!Control<QLabel>(Name)->testAttribute(Qt::WA_SetCursor));
    }
};

// The arguments go on to QtTest, so single tests can be chosen by name. The result is the number
// of failed tests, 0 when all passed.
int RunMainWindowTest(int argc, char** argv)
{
    MainWindowTest Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "MainWindowTest.moc"

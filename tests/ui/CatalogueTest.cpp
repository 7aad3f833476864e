// The window with a large catalogue: it grows, finds, sorts by date and
// title, marks the order, selects and copies, saves CSV, and has room for
// its widest figures.
#include "Speaking.h"
#include "WindowFixture.h"
#include "controls/TLabel.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QScopeGuard>
#include <QScreen>
#include <QHeaderView>
#include <QTreeView>

#include <filesystem>
#include <map>

using namespace quenteb;

// Each private slot is a test that drives the fixture's window, Form, through its controls, found
// by object name. Where a slot has a partner ending in _data, Qt runs it once for each row added
// there, and QFETCH takes the row's values by column name. Dialogs answers the window's file
// dialogs from prepared lists; the tests that need Qt's own dialogs make a TQtDialogs instead.
class CatalogueTest : public TWindowFixture {
    Q_OBJECT

private:
    QLineEdit* Find() { return Control<QLineEdit>("Edit1"); }

    QString Count() { return Control<QLabel>("Label21")->text(); }

    // Types Text into the search field one character at a time.
    void Search(const QString& Text)
    {
        Find()->clear();
        for (const QChar Character : Text)
            QTest::sendKeyEvent(QTest::Click, Find(), Qt::Key_unknown, QString(Character), Qt::NoModifier);
    }

    QLabel* Mark() { return Control<QLabel>("SortMark"); }

    // The selection model gives rows in no promised order, so they are sorted: clicking row 2 and
    // then row 0 compares equal to {0, 2}.
    QList<int> SelectedRows()
    {
        QList<int> Rows;
        for (const QModelIndex& Row : Control<TListBox>("ListBox1")->selectionModel()->selectedRows())
            Rows << Row.row();
        std::sort(Rows.begin(), Rows.end());
        return Rows;
    }

    void ClickRow(int Row, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        // visualRect is in the viewport's coordinates, so the click goes to the viewport and not
        // to the list itself. The row has to be scrolled into view, or its centre lies outside.
        auto* List = Control<TListBox>("ListBox1");
        QTest::mouseClick(List->viewport(), Qt::LeftButton, Modifiers, List->visualRect(List->model()->index(Row, 0)).center());
    }

private slots:
    // Takes the controls' places at the design size, grows the window by 300 by 200 and checks
    // which edge each control follows: the list grows both ways, the groups below it go down, the
    // two corner buttons go down and right, and the search field stretches.
    void theListAndTheControlsFollowTheWindowsEdges()
    {
        const QStringList Names = {"ListBox1", "RadioGroup1", "RadioGroup2", "GroupBox1", "GroupBox3", "BitBtn3",
                                   "ExitBtn",  "Edit1",       "Label21",     "Label2",    "Label10"};
        std::map<QString, QRect> Design;
        for (const QString& Name : Names) Design[Name] = Control<QWidget>(qPrintable(Name))->geometry();
        const QSize DesignSize = Form->size();
        ReadChosen({LongListing(60)});

        Form->resize(DesignSize + QSize(300, 200));
        const auto Now = [&](const QString& Name) { return Control<QWidget>(qPrintable(Name))->geometry(); };
        auto* List = Control<TListBox>("ListBox1");
        QCOMPARE(List->width(), Design["ListBox1"].width() + 300);
        // The list may stop short of the full 200 pixels, by less than one line's height, because
        // it keeps to whole lines.
        QVERIFY(List->height() > Design["ListBox1"].height() + 200 - List->ItemHeight());
        QVERIFY(List->height() <= Design["ListBox1"].height() + 200);
        for (const char* Below : {"RadioGroup1", "RadioGroup2", "GroupBox1", "GroupBox3"})
            QCOMPARE(Now(Below), Design[Below].translated(0, 200));
        for (const char* Corner : {"BitBtn3", "ExitBtn"}) QCOMPARE(Now(Corner), Design[Corner].translated(300, 200));
        // The left edge stays and the right one follows the window, while the count beside it
        // moves as a whole.
        QCOMPARE(Now("Edit1"), Design["Edit1"].adjusted(0, 0, 300, 0));
        QCOMPARE(Now("Label21"), Design["Label21"].translated(300, 0));
        for (const char* Heading : {"Label2", "Label10"}) QCOMPARE(Now(Heading), Design[Heading]);

        // No smaller than drawn up, and as drawn up again at that size.
        Form->resize(400, 300);
        QCOMPARE(Form->size(), DesignSize);
        for (const QString& Name : Names) QCOMPARE(Now(Name), Design[Name]);
    }

    void maximisedOnAFullHdScreenTheListShowsAtLeast45Lines()
    {
        // The count of 45 lines holds for this screen size, so a run on any other screen stops
        // here.
        QCOMPARE(Form->screen()->geometry().size(), QSize(1920, 1080));
        ReadChosen({LongListing(100)});
        Form->showMaximized();
        // Maximising takes effect through later events, so this waits for both the state and the
        // new size before measuring.
        QTRY_VERIFY(Form->isMaximized() && Form->height() > 1000);
        auto* List = Control<TListBox>("ListBox1");
        QTRY_VERIFY(List->viewport()->height() / List->ItemHeight() >= 45);
        // No line is cut at the bottom: the viewport is an exact multiple of the line height.
        QCOMPARE(List->viewport()->height() % List->ItemHeight(), 0);
        QVERIFY(List->geometry().bottom() < Control<QWidget>("RadioGroup1")->y());
    }
    // With "d" in the search field, entries B and C are left of the three. Sorting by No
    // descending gives 3, 2, so "CB"; a click on the heading already sorted by turns it to "BC".
    // The count and the first figure show that both steps kept the search.
    void sortAndHeadingClicksKeepTheSearch()
    {
        ReadChosen({First, Second});
        Search("d");
        Choose("RadioGroup1", 0);
        Control<TBitBtn>("BitBtn3")->click();
        QCOMPARE(Order(), QStringLiteral("CB"));
        QTest::mouseClick(Control<TLabel>("Label3"), Qt::LeftButton);  // No again: ascending
        QCOMPARE(Order(), QStringLiteral("BC"));
        QCOMPARE(Count(), QStringLiteral("2 / 3 件"));
        QCOMPARE(Figures().first(), QStringLiteral("2"));
    }
    // The first Escape only empties the field, which brings all three entries back in the order of
    // their Ref (30, 12, 7: "BCA"). The second finds the field empty and closes the window.
    void escapeEmptiesTheSearchBeforeItClosesTheWindow()
    {
        ReadChosen({First, Second});
        Search("d");
        QTest::keyClick(Find(), Qt::Key_Escape);
        QCOMPARE(Find()->text(), QString());
        QVERIFY(Form->isVisible());
        QCOMPARE(Order(), QStringLiteral("BCA"));
        QTest::keyClick(Find(), Qt::Key_Escape);
        QVERIFY(!Form->isVisible());
    }

    void theMarkShowsTheOrderTheListIsIn_data()
    {
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Direction");
        QTest::addColumn<QString>("Heading");
        // In the order of RadioGroup1's items, so that Key is both the index here and the item
        // chosen in the test. Direction is RadioGroup2's item: 0 descending, 1 ascending. Seven
        // keys in two directions make 14 rows.
        const char* Headings[] = {"Label3", "Label6", "Label7", "Label4", "Label9", "Label5", "Label10"};
        for (int Key = 0; Key < 7; ++Key) {
            QTest::addRow("%s descending", Headings[Key]) << Key << 0 << Headings[Key];
            QTest::addRow("%s ascending", Headings[Key]) << Key << 1 << Headings[Key];
        }
    }

    // The mark belongs to the order the list is really in. It starts at Ref descending, stays
    // there while the radio groups are changed, and moves only when the sort button is clicked.
    void theMarkShowsTheOrderTheListIsIn()
    {
        QFETCH(int, Key);
        QFETCH(int, Direction);
        QFETCH(QString, Heading);
        QVERIFY(!Mark()->isVisible());  // nothing is listed yet
        ReadChosen({First, Second});
        QVERIFY(Mark()->isVisible());
        QCOMPARE(Mark()->text(), QStringLiteral("▼"));
        // "Ref" has "T" one cell after it: its mark stands before it.
        QCOMPARE(Mark()->geometry().right() + 1, Control<QLabel>("Label7")->x());

        Choose("RadioGroup1", Key);
        Choose("RadioGroup2", Direction);
        QCOMPARE(Mark()->geometry().right() + 1, Control<QLabel>("Label7")->x());  // not sorted yet
        Control<TBitBtn>("BitBtn3")->click();
        const QRect Beside = Control<QLabel>(qPrintable(Heading))->geometry();
        QCOMPARE(Mark()->text(), Direction == 0 ? QStringLiteral("▼") : QStringLiteral("▲"));
        // QRect's right() is the last pixel inside, so right() + 1 is the first one beyond: the
        // mark touches its heading without covering it, on the left for Ref and on the right for
        // the others.
        if (Heading == "Label7") QCOMPARE(Mark()->geometry().right() + 1, Beside.x());
        else QCOMPARE(Mark()->x(), Beside.right() + 1);
        QCOMPARE(Mark()->y(), Beside.y());
        // A cell clear of every other heading and of the search field.
        const int Cell = Mark()->width();
        // The mark's own width is added on both sides, so a mark 6 pixels wide would need a strip
        // of 18 free of other headings.
        const QRect Clear = Mark()->geometry().adjusted(-Cell, 0, Cell, 0);
        for (const char* Other : {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10"})
            if (Other != Heading) QVERIFY2(!Clear.intersects(Control<QLabel>(Other)->geometry()), Other);
        QVERIFY(!Clear.intersects(Find()->geometry()));
    }

    // The headings stand on a strip of their own above the list, so that
    // its frame shows whole; a full library's five-digit sort number moves
    // them along by a cell, which a search of fewer lines takes back.
    void aFullLibraryWidensTheSortNumberAndTheHeadingsFollow()
    {
        // All the headings but Label3's mark and the sort button's are not listed here by role:
        // Label2 heads the sort number itself, and the rest stand to its right.
        const QStringList Names = {"Label2", "Label3", "Label4", "Label5", "Label6",
                                   "Label7", "Label8", "Label9", "Label10"};
        std::map<QString, QRect> Design;
        for (const QString& Name : Names) Design[Name] = Control<QLabel>(qPrintable(Name))->geometry();
        std::vector<std::string> Lines;
        // Listed as read: Ref 9999 down to 0.
        for (int i = 1; i <= 10000; ++i) Lines.push_back(EntryLine(i % 1000, i == 1 ? "FIRST" : "ID", 0, 10000 - i));
        ReadChosen({Q(Dir->Write("full.txt", Crlf(Lines)))});
        const QStringList Shown = Listed();
        QCOMPARE(Shown.size(), 10000);
        // Five places for the number and a space: 10000 needs all five, so 1 gets four spaces
        // before it. In a list of up to 9999 lines the number has four places.
        QCOMPARE(Shown.first(), "    1 " + Q(Lines.front()));
        QCOMPARE(Shown.last(), "10000 " + Q(Lines.back()));
        auto* List = Control<TListBox>("ListBox1");
        const int Cell = List->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        // Each line's columns stand where the first line's do.
        QCOMPARE(List->fontMetrics().horizontalAdvance(Shown.last().left(6)),
                 List->fontMetrics().horizontalAdvance(Shown.first().left(6)));
        // Label2 heads the sort number and stays, as that column widens to the right; the other
        // headings move by Moved. A failed check in here leaves the lambda, not the test, but is
        // still counted as a failure.
        const auto Headings = [&](int Moved) {
            for (const QString& Name : Names) {
                const QRect Now = Control<QLabel>(qPrintable(Name))->geometry();
                QCOMPARE(Now, Design[Name].translated(Name == "Label2" ? 0 : Moved, 0));
                QVERIFY2(Now.bottom() < List->y(), qPrintable(Name));
            }
            QVERIFY(Mark()->geometry().bottom() < List->y());
            QCOMPARE(Mark()->geometry().right() + 1, Control<QLabel>("Label7")->x());
        };
        Headings(Cell);
        // Typed in lower case, it finds the one entry whose ID is "FIRST". One line needs just
        // four places for its number, so the headings return to their design places.
        Search("first");
        QCOMPARE(Listed(), QStringList{"   1 " + Q(Lines[0])});
        Headings(0);
        // An empty text sends no keys: clearing the field is what brings the 10000 lines back.
        Search("");
        Headings(Cell);
    }

    // Qt's dialogs open large enough for their columns, which show a
    // file's size, type and date whole, side by side within the view.
    void theFileDialogsShowTheirColumnsWhole()
    {
        Dir->Write("listing.txt", std::string(1048000, 'x'));  // "1.023,44 KiB"
        TQtDialogs Real;
        for (const bool Open : {true, false}) {
            QSize Size;
            QStringList Cut;
            int Columns = 0, Room = 0;
            // Queued before the dialog opens, since OpenFiles and SaveFile return only once it is
            // closed. The timer fires inside the dialog's own event loop, where the measurements
            // are taken and kept for the checks after the call.
            QTimer::singleShot(0, this, [&] {
                auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(Dialog);
                // Rejects the dialog however the lambda ends. Without it a failed check would
                // return early and leave the modal call waiting.
                const auto Close = qScopeGuard([Dialog] { Dialog->reject(); });
                Size = Dialog->size();
                Dialog->setDirectory(Q(Dir->Path("")));
                auto* Details = Dialog->findChild<QTreeView*>("treeView");
                QVERIFY(Details);
                // The folder read, with the listing's size, type and date.
                const auto Row = [Details](int Column) {
                    // Looked up afresh on each call, because the file model fills in the
                    // background and an index taken too early would be invalid.
                    const QModelIndexList Found = Details->model()->match(
                        Details->model()->index(0, 0, Details->rootIndex()), Qt::DisplayRole, "listing.txt");
                    return Found.isEmpty() ? QModelIndex() : Found[0].siblingAtColumn(Column);
                };
                // Column 3 is the date; once it has text, the row's details have arrived. The
                // short wait after it lets the view handle its pending events before widths are
                // measured.
                QTRY_VERIFY(!Row(3).data().toString().isEmpty());
                QTest::qWait(50);
                // A column narrower than its text needs shows it cut short.
                for (int Column = 0; Column < 4; ++Column) {
                    if (Details->header()->sectionSize(Column) < Details->sizeHintForIndex(Row(Column)).width())
                        Cut << Row(Column).data().toString();
                    Columns += Details->header()->sectionSize(Column);
                }
                // Compared with the sum of the four widths: if they are wider than the viewport,
                // the last column is partly out of sight even when no text is cut.
                Room = Details->viewport()->width();
            });
            // Both calls end in a rejected dialog, which has to come back as no files and an empty
            // path.
            if (Open) QVERIFY(Real.OpenFiles(Form.get()).empty());
            else QCOMPARE(Real.SaveFile(Form.get(), {}).Path, std::string());
            // 800 by 500 unless the screen has less room, in which case the dialog is held to the
            // screen.
            QCOMPARE(Size, QSize(800, 500).boundedTo(Form->screen()->availableSize()));
            QCOMPARE(Cut, QStringList());
            QVERIFY2(Columns <= Room, qPrintable(QStringLiteral("%1 > %2").arg(Columns).arg(Room)));
        }
    }

    // The list stands as B, C, A, so rows 0 and 2 are B and A. The clipboard gets the entries' own
    // lines, without the sort number shown before them, joined by a line feed with none after the
    // last.
    void copyPutsTheSelectedEntriesOnTheClipboard()
    {
        ReadChosen({First, Second});
        auto* List = Control<TListBox>("ListBox1");
        ClickRow(0);
        ClickRow(2, Qt::ControlModifier);
        QCOMPARE(SelectedRows(), QList<int>({0, 2}));
        QTest::keySequence(List, QKeySequence::Copy);
        const QString LineA = QString::fromUtf8(EntryLine(1, "PCS00001", 1500, 7, "B.LZH", "ｶﾅ 日本"));
        QCOMPARE(QGuiApplication::clipboard()->text(), Q(B) + "\n" + LineA);

        // Shift extends the selection; the menu copies as Ctrl+C does.
        ClickRow(1);
        // The plain click on row 1 dropped the earlier selection and set the anchor from which
        // Shift extends.
        ClickRow(2, Qt::ShiftModifier);
        QCOMPARE(SelectedRows(), QList<int>({1, 2}));
        QVERIFY(MenuItem("コピー"));
        QCOMPARE(MenuItem("コピー")->shortcut(), QKeySequence(QKeySequence::Copy));
        MenuItem("コピー")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), Q(C) + "\n" + LineA);
        // Under this policy the context menu is made of the list's own actions, the same ones that
        // carry the shortcuts.
        QCOMPARE(List->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    // The search leaves B and C, and selecting all takes these two alone: the copy at the end has
    // no line of A, though A was read. The shortcut and the menu item are tried separately, with
    // the selection cleared between them.
    void selectAllSelectsEveryLineShown()
    {
        ReadChosen({First, Second});
        Search("d");
        auto* List = Control<TListBox>("ListBox1");
        List->setFocus();
        QTest::keySequence(List, QKeySequence::SelectAll);
        QCOMPARE(SelectedRows(), QList<int>({0, 1}));
        List->clearSelection();
        QVERIFY(MenuItem("すべて選択"));
        MenuItem("すべて選択")->trigger();
        QCOMPARE(SelectedRows(), QList<int>({0, 1}));
        QTest::keySequence(List, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), Q(B) + "\n" + Q(C));
    }

    void shortcutsReadWriteAndFind()
    {
        QTest::keySequence(Form.get(), QKeySequence::Save);  // nothing to write yet
        QVERIFY(Dialogs->SaveCaptions.isEmpty());
        // The answer has to be waiting before the shortcut opens the dialog. First holds entries A
        // and B, hence the order "BA".
        Dialogs->OpenAnswers.append(Bytes({First}));
        QTest::keySequence(Form.get(), QKeySequence::Open);
        QCOMPARE(Dialogs->OpenCount, 1);
        QCOMPARE(Order(), QStringLiteral("BA"));
        QTest::keySequence(Form.get(), QKeySequence::Save);
        QCOMPARE(Dialogs->SaveCaptions.size(), 1);
        // The focus is put elsewhere first, so that the next check shows that the shortcut moved
        // it.
        Control<TListBox>("ListBox1")->setFocus();
        QTest::keySequence(Form.get(), QKeySequence::Find);
        QCOMPARE(QApplication::focusWidget(), Find());

        const std::pair<const char*, const char*> Tips[] = {
            {"BitBtn1", "Ctrl+O"}, {"BitBtn2", "Ctrl+S"}, {"Edit1", "Ctrl+F"}, {"BitBtn3", "Enter"}, {"ExitBtn", "Esc"}};
        // Just the key's name is looked for, as the rest of the tip depends on the language.
        for (const auto& [Name, Keys] : Tips)
            QVERIFY2(Control<QWidget>(Name)->toolTip().contains(QLatin1String(Keys)), Name);
    }

    // The items checked are neither group's first, so landing on item 5 going back and item 1
    // going forward shows that Tab goes by the checked item and not by the order of the buttons.
    void tabIntoARadioGroupLandsOnItsCheckedItem()
    {
        Choose("RadioGroup1", 5);
        Choose("RadioGroup2", 1);
        const auto Items = [&](const char* Group) { return Control<TRadioGroup>(Group)->findChildren<QRadioButton*>(); };
        Items("RadioGroup2").at(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Items("RadioGroup1").at(5));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Items("RadioGroup2").at(1));
    }

    // Written as quenteb-sort --csv writes it, through Qt's own save dialog.
    void csvIsSavedAsTheSaveDialogsSecondFileType()
    {
        TQtDialogs Real;
        // A window of its own, because it has to be built on Qt's real dialogs.
        TForm1 Window(Real);
        Window.show();
        Window.ReadFiles(Bytes({First, Second}));
        Window.findChild<QLineEdit*>("Edit1")->setText("d");
        QString Question, Caption;
        QStringList Types;
        // Arranged before the click below, which doesn't return until the dialog is closed.
        // Question receives the text of a replace question; it stays empty here, as out.csv
        // doesn't exist yet.
        AnswerFileDialog(
            [&](QFileDialog& Dialog) {
                Caption = Dialog.windowTitle();
                Types = Dialog.nameFilters();
                Dialog.selectNameFilter(QStringLiteral("CSV (*.csv)"));
                TypeName("out.csv")(Dialog);
            },
            Question);
        Window.findChild<TBitBtn*>("BitBtn2")->click();
        QCOMPARE(Question, QString());
        // The caption counts what will be written: 2 of the 3 entries pass the search, and the
        // file then holds those two in the list's order, Ref 30 before 12.
        QCOMPARE(Caption, QStringLiteral("3 件中 2 件を書込み"));
        QCOMPARE(Types, QStringList({"ﾘｽﾄ (*)", "CSV (*.csv)"}));
        // Spreadsheets' form: a byte order mark and CR LF.
        QCOMPARE(QByteArray::fromStdString(Dir->Read("out.csv")),
                 QStringLiteral("\uFEFFNo,ID,Date,Byte,Ref,T,FileName,SoftName\r\n"
                                "2,GCB00002,89/12/31,20,30,B,A.LZH,second\r\n"
                                "3,MYP00003,05/01/02,4000,12,B,C.LZH,third\r\n")
                     .toUtf8());
    }

    // The format comes from the file type chosen and not from the name: "all.txt" is written as
    // CSV under the CSV type, and "all.csv" is a listing under the listing type.
    void aNameWithoutExtensionGetsCsvOnlyWhenCsvIsChosen_data()
    {
        QTest::addColumn<QString>("Type");
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Chosen");  // the name the dialog returns
        QTest::addColumn<bool>("Csv");
        const QString Listing = QStringLiteral("ﾘｽﾄ (*)"), Csv = QStringLiteral("CSV (*.csv)");
        QTest::newRow("CSV, no extension") << Csv << "all" << "all.csv" << true;
        QTest::newRow("CSV, .txt typed") << Csv << "all.txt" << "all.txt" << true;
        QTest::newRow("CSV, .csv typed") << Csv << "all.csv" << "all.csv" << true;
        QTest::newRow("listing, no extension") << Listing << "all" << "all" << false;
        QTest::newRow("listing, .csv typed") << Listing << "all.csv" << "all.csv" << false;
    }

    // The name rule of the save dialog: ".csv" only for CSV and only where
    // the name typed has no extension.
    void aNameWithoutExtensionGetsCsvOnlyWhenCsvIsChosen()
    {
        QFETCH(QString, Type);
        QFETCH(QString, Typed);
        QFETCH(QString, Chosen);
        QFETCH(bool, Csv);
        TQtDialogs Real;
        QString Question;
        AnswerFileDialog(
            [&](QFileDialog& Dialog) {
                Dialog.selectNameFilter(Type);
                TypeName(Typed)(Dialog);
            },
            Question);
        const TSaveChoice Choice = Real.SaveFile(Form.get(), {});
        QCOMPARE(Question, QString());
        // The name alone was typed, yet a full path in the test's folder comes back.
        QCOMPARE(Q(Choice.Path), Q(Dir->Path(Chosen.toStdString())));
        QCOMPARE(Choice.Format == TSaveFormat::Csv, Csv);
    }

    // The replace question names the file that would be written, with the
    // extension added, not the file the name typed stands for.
    void theReplaceQuestionNamesTheCsvFileWithItsExtension()
    {
        // Both files exist, so either name could raise the question; its text tells which one was
        // checked.
        Dir->Write("all", "old listing");
        Dir->Write("all.csv", "old CSV");
        TQtDialogs Real;
        QString Question;
        AnswerFileDialog(
            [&](QFileDialog& Dialog) {
                Dialog.selectNameFilter(QStringLiteral("CSV (*.csv)"));
                TypeName("all")(Dialog);
            },
            Question);
        // An empty path means that nothing was chosen, so the replacement didn't go ahead.
        QCOMPARE(Real.SaveFile(Form.get(), {}).Path, std::string());
        QVERIFY2(Question.contains("all.csv"), qPrintable(Question));
        QCOMPARE(Dir->Read("all.csv"), std::string("old CSV"));
    }

    void theWidestFiguresFitTheirPlaces_data()
    {
        QTest::addColumn<QString>("Size");  // of every entry, as its column holds it
        QTest::addColumn<int>("Ref");
        QTest::addColumn<QStringList>("Expected");
        QTest::newRow("largest") << "$FFFFFF" << 9999
                                 << QStringList{"10.000", "167.772.150.000", "99.990.000", "16.777.215", "9.999"};
        QTest::newRow("smallest") << "-999999" << -999
                                  << QStringList{"10.000", "-9.999.990.000", "-9.990.000", "-999.999", "-999"};
    }

    // Each figure clear of the caption after it and of the box's edge.
    void theWidestFiguresFitTheirPlaces()
    {
        QFETCH(QString, Size);
        QFETCH(int, Ref);
        QFETCH(QStringList, Expected);
        std::vector<std::string> Lines;
        // The entry is made with size 0 and the text of Size is then written over it, since a form
        // such as $FFFFFF can't be passed as a number.
        for (int i = 1; i <= 10000; ++i) Lines.push_back(Overwritten(EntryLine(i % 1000, "ID", 0, Ref), 24, Size.toStdString()));
        ReadChosen({Q(Dir->Write("widest.txt", Crlf(Lines)))});
        QCOMPARE(Figures(), Expected);
        auto* Box = Control<QGroupBox>("GroupBox3");
        // Each label with the x it must end before: the next caption where one follows on the same
        // line, otherwise the box's width less two pixels for its frame.
        const std::pair<const char*, int> Limits[] = {{"Label16", Control<QLabel>("Label12")->x()},
                                                      {"Label19", Control<QLabel>("Label13")->x()},
                                                      {"Label20", Box->width() - 2},
                                                      {"Label17", Box->width() - 2},
                                                      {"Label18", Box->width() - 2}};
        for (const auto& [Name, Limit] : Limits) {
            auto* Label = Control<QLabel>(Name);
            // Two checks are needed: the text has to fit its label, or it is cut, and the label
            // has to end before its limit, or it runs into what follows.
            QVERIFY2(Label->fontMetrics().horizontalAdvance(Label->text()) <= Label->contentsRect().width(), Name);
            QVERIFY2(Label->geometry().right() < Limit, Name);
        }
    }

    void theWidestCheckCountsFitUnderTheFigures_data()
    {
        QTest::addColumn<bool>("English");
        QTest::addColumn<QString>("Expected");
        // 10000 entries in four equal kinds give 2500 for each status. The files no entry names
        // are the 2500 that were renamed.
        QTest::newRow("Japanese") << false << QStringLiteral("○2.500 △2.500 ×2.500 ？2.500 未登録2.500");
        QTest::newRow("English") << true << QStringLiteral("○2.500 △2.500 ×2.500 ？2.500 extra 2.500");
    }

    // A full library checked, each status and the files no entry names
    // counted in thousands: the counts stand clear inside the box, in
    // either language.
    void theWidestCheckCountsFitUnderTheFigures()
    {
        QFETCH(bool, English);
        QFETCH(QString, Expected);
        // Lives to the end of the test, so Japanese is set again even when a check fails and
        // returns early.
        const TSpeaking Speaking(English ? TLanguage::English : TLanguage::Japanese);
        const std::string Lib = Dir->Path("lib");
        std::filesystem::create_directory(FromUtf8(Lib));
        std::vector<std::string> Lines;
        for (int i = 0; i < 10000; ++i) {
            // Appended, not "F" + ...: GCC 12's -Wrestrict misreads that at -O3.
            const std::string Number = std::to_string(i);
            const std::string Name = std::string("F").append(Number).append(".LZH");
            Lines.push_back(EntryLine(i % 1000, "ID", 1000 + i, 1, Name));
            // Present, another size, renamed (a candidate), missing.
            const std::string OnDisk = i % 4 == 2 ? std::string("R").append(Number).append(".LZH") : Name;
            // Entry 5 (5 % 4 is 1) is listed with 1005 bytes and gets a file of 1006, entry 4 gets
            // its exact 1004, and entry 7 gets no file. Resizing an empty file sets the length
            // without writing the contents.
            if (i % 4 != 3) std::filesystem::resize_file(FromUtf8(Dir->Write("lib/" + OnDisk, "")), 1000 + i + (i % 4 == 1));
        }
        ReadChosen({Q(Dir->Write("checked.txt", Crlf(Lines)))});
        // Queued before the click, which asks for the folder to check.
        Dialogs->FolderAnswers << Lib;
        Control<TBitBtn>("BitBtn4")->click();
        auto* Counts = Control<QLabel>("Label22");
        QCOMPARE(Counts->text(), Expected);
        QVERIFY(Counts->fontMetrics().horizontalAdvance(Counts->text()) <= Counts->contentsRect().width());
        QVERIFY(Counts->geometry().right() < Control<QGroupBox>("GroupBox3")->width() - 2);
        QVERIFY(Counts->geometry().bottom() < Control<QGroupBox>("GroupBox3")->height() - 2);
    }
};

// Runs the slots in the order they are declared and returns zero when all pass. The arguments are
// Qt Test's own, such as the name of a single test to run.
int RunCatalogueTest(int argc, char** argv)
{
    CatalogueTest Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "CatalogueTest.moc"

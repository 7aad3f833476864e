// The window in English: the form's captions from the catalogue and the
// texts beside it through Tr, each where its Japanese stands and in the
// room it has there; Qt's own dialogs in Qt's own English. Also run at
// scale factors 1.5 and 2.
#include "Speaking.h"
#include "Translators.h"
#include "WindowFixture.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

#include <map>
#include <optional>

using namespace quenteb;

namespace {

// Kana, kanji, the CJK punctuation and full- and half-width forms.
bool Japanese(const QString& Text)
{
    for (const char32_t c : Text.toUcs4())
        if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
            (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF))
            return true;
    return false;
}

// Every text that Root and the widgets in it show or hold for showing.
QStringList TextsIn(QWidget& Root)
{
    QList<QWidget*> Widgets = Root.findChildren<QWidget*>();
    Widgets.prepend(&Root);
    QStringList Texts;
    for (const QWidget* Widget : Widgets) {
        Texts << Widget->windowTitle() << Widget->toolTip() << Widget->statusTip() << Widget->whatsThis();
        if (auto* Label = qobject_cast<const QLabel*>(Widget)) Texts << Label->text();
        if (auto* Button = qobject_cast<const QAbstractButton*>(Widget)) Texts << Button->text();
        if (auto* Box = qobject_cast<const QGroupBox*>(Widget)) Texts << Box->title();
        if (auto* Edit = qobject_cast<const QLineEdit*>(Widget)) Texts << Edit->text() << Edit->placeholderText();
        if (auto* Choice = qobject_cast<const QComboBox*>(Widget))
            for (int i = 0; i < Choice->count(); ++i) Texts << Choice->itemText(i);
        for (const QAction* Action : Widget->actions()) Texts << Action->text() << Action->toolTip();
    }
    Texts.removeAll(QString());
    return Texts;
}

// The caption a control shows in its own place: a label's text, a button's
// (a radio item's too), a group's title, a search field's cue.
QString Caption(const QWidget& Control)
{
    if (auto* Label = qobject_cast<const QLabel*>(&Control)) return Label->text();
    if (auto* Button = qobject_cast<const QAbstractButton*>(&Control)) return Button->text();
    if (auto* Box = qobject_cast<const QGroupBox*>(&Control)) return Box->title();
    if (auto* Edit = qobject_cast<const QLineEdit*>(&Control)) return Edit->placeholderText();
    return {};
}

// The width a caption's ink takes from where its text starts, and the
// width its control's style gives the text.
struct TFit {
    QString Caption;
    int Ink;
    int Room;
};

int Room(QWidget& Control)
{
    QStyle& Style = *Control.style();
    if (auto* Radio = qobject_cast<QRadioButton*>(&Control)) {
        QStyleOptionButton Option;
        Option.initFrom(Radio);
        Option.text = Radio->text();
        return Style.subElementRect(QStyle::SE_RadioButtonContents, &Option, Radio).width();
    }
    if (auto* Button = qobject_cast<QPushButton*>(&Control)) {
        QStyleOptionButton Option;
        Option.initFrom(Button);
        Option.text = Button->text();
        // The icon and the style's four pixels after it stand in the same room.
        const int Icon = Button->icon().isNull() ? 0 : Button->icon().actualSize(Button->iconSize()).width() + 4;
        return Style.subElementRect(QStyle::SE_PushButtonContents, &Option, Button).width() - Icon;
    }
    if (auto* Box = qobject_cast<QGroupBox*>(&Control)) {
        QStyleOptionGroupBox Option;
        Option.initFrom(Box);
        Option.text = Box->title();
        Option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect Title = Style.subControlRect(QStyle::CC_GroupBox, &Option, QStyle::SC_GroupBoxLabel, Box);
        // The title's inset kept at both ends.
        return Box->width() - 2 * Title.left();
    }
    if (auto* Edit = qobject_cast<QLineEdit*>(&Control)) {
        QStyleOptionFrame Option;
        Option.initFrom(Edit);
        Option.lineWidth = Style.pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, Edit);
        // QLineEdit keeps two pixels clear on either side of its text.
        return Style.subElementRect(QStyle::SE_LineEditContents, &Option, Edit).width() - 4;
    }
    return Control.contentsRect().width();
}

// Each captioned control of the window, by name (a radio item by its
// group's name and its place there).
std::map<QString, TFit> Fits(QWidget& Window)
{
    std::map<QString, TFit> Found;
    for (QWidget* Control : Window.findChildren<QWidget*>()) {
        const QString Shown = Caption(*Control);
        if (Shown.isEmpty()) continue;
        QString Name = Control->objectName();
        if (qobject_cast<QRadioButton*>(Control))
            Name = Control->parentWidget()->objectName() + '/' +
                   QString::number(Control->parentWidget()->findChildren<QRadioButton*>().indexOf(Control));
        Found[Name] = {Shown, Control->fontMetrics().tightBoundingRect(Shown).right() + 1, Room(*Control)};
    }
    return Found;
}

} // namespace

class LanguageTest : public TWindowFixture {
    Q_OBJECT

private:
    std::optional<TSpeaking> Speaking;
    std::optional<TTranslators> Translators;

    // The program's language, with the translators it installs for it.
    void Speak(TLanguage Language)
    {
        Translators.reset();
        Speaking.reset();
        Speaking.emplace(Language);
        Translators.emplace();
    }

    // The same window in Japanese, shown beside the English one.
    std::unique_ptr<TForm1> JapaneseWindow()
    {
        Speak(TLanguage::Japanese);
        auto Window = std::make_unique<TForm1>(*Dialogs);
        Window->show();
        Speak(TLanguage::English);
        return Window;
    }

private slots:
    // Every test's window is English.
    void init()
    {
        Speak(TLanguage::English);
        TWindowFixture::init();
    }

    void cleanup()
    {
        TWindowFixture::cleanup();
        Translators.reset();
        Speaking.reset();
    }

    void theFormShowsItsEnglishCaptions_data()
    {
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<QString>("ToolTip");
        const auto Row = [](const char* Name, const char* Caption, const char* ToolTip = "") {
            QTest::newRow(Name) << Caption << ToolTip;
        };
        // The column headings are the same in both languages.
        Row("Label1", "Here", "Click to group by status");
        Row("Label2", "SortNo");
        Row("Label3", "No", "Click to sort");
        Row("Label4", "ID", "Click to sort");
        Row("Label5", "Date", "Click to sort");
        Row("Label6", "Byte", "Click to sort");
        Row("Label7", "Ref", "Click to sort");
        Row("Label8", "T");
        Row("Label9", "FileName", "Click to sort");
        Row("Label10", "SoftName", "Click to sort");
        Row("Edit1", "Find", "Find (Ctrl+F)");
        Row("RadioGroup1", "Sort key: No|Byte|Ref|ID|FileName|Date|SoftName");
        Row("RadioGroup2", "Order: Desc|Asc");
        Row("GroupBox1", "File");
        Row("BitBtn1", "Read", "Read (Ctrl+O)");
        Row("BitBtn4", "Check", "Check (Ctrl+K)");
        Row("BitBtn2", "Write", "Write (Ctrl+S)");
        Row("GroupBox3", "Library");
        Row("Label11", "Count");
        Row("Label12", "Byte sum");
        Row("Label13", "Ref sum");
        Row("Label14", "Byte avg");
        Row("Label15", "Ref avg");
        Row("BitBtn3", "Sort", "Sort (Enter)");
        Row("ExitBtn", "Exit", "Exit (Esc)");
    }

    void theFormShowsItsEnglishCaptions()
    {
        QFETCH(QString, Caption);
        QFETCH(QString, ToolTip);
        auto* Widget = Control<QWidget>(QTest::currentDataTag());
        QString Shown = ::Caption(*Widget);
        if (auto* Group = qobject_cast<TRadioGroup*>(Widget)) Shown += ": " + Group->Items().join('|');
        QCOMPARE(Shown, Caption);
        QCOMPARE(Widget->toolTip(), ToolTip);
    }

    // As the Japanese window starts: the title, Ref descending.
    void theWindowStartsAsTheJapaneseOneDoes()
    {
        QCOMPARE(Form->windowTitle(), QStringLiteral("Quenteb Ver1.00"));
        QCOMPARE(Control<TRadioGroup>("RadioGroup1")->ItemIndex(), 2);
        QCOMPARE(Control<TRadioGroup>("RadioGroup2")->ItemIndex(), 0);
        QCOMPARE(Form->size(), QSize(799, 408));
    }

    void theListsMenuIsInEnglish()
    {
        QStringList Captions;
        for (const QAction* Action : Control<TListBox>("ListBox1")->actions()) Captions << Action->text();
        QCOMPARE(Captions, QStringList({"Copy", "Select all", "Open folder", "End the check"}));
        QCOMPARE(MenuItem("Copy")->shortcut(), QKeySequence(QKeySequence::Copy));
        QCOMPARE(MenuItem("Select all")->shortcut(), QKeySequence(QKeySequence::SelectAll));
        ReadChosen({First, Second});
        MenuItem("Select all")->trigger();
        MenuItem("Copy")->trigger();
        const QString LineA = QString::fromUtf8(EntryLine(1, "PCS00001", 1500, 7, "B.LZH", "ｶﾅ 日本"));
        QCOMPARE(QGuiApplication::clipboard()->text(), Q(B) + "\n" + Q(C) + "\n" + LineA);
    }

    // Read, searched and all: the entries' own titles aside, nothing is left
    // in Japanese, where the Japanese window has Japanese throughout.
    void noJapaneseIsLeftInTheEnglishWindow()
    {
        const auto JapaneseTexts = [](QWidget& Window) {
            QStringList Found;
            for (const QString& Text : TextsIn(Window))
                if (Japanese(Text)) Found << Text;
            return Found;
        };
        QCOMPARE(JapaneseTexts(*Form), QStringList());
        ReadChosen({Second});
        Control<QLineEdit>("Edit1")->setText("third");
        QCOMPARE(Control<QLabel>("Label21")->text(), QStringLiteral("1 / 1"));
        QCOMPARE(JapaneseTexts(*Form), QStringList());
        const std::unique_ptr<TForm1> Japanese = JapaneseWindow();
        QVERIFY(JapaneseTexts(*Japanese).contains(QStringLiteral("ﾗｲﾌﾞﾗﾘ情報")));
    }

    void theSearchCountAndTheSaveCaptionCarryTheirArguments()
    {
        ReadChosen({First, Second});
        Control<QLineEdit>("Edit1")->setText("d");
        QCOMPARE(Control<QLabel>("Label21")->text(), QStringLiteral("2 / 3"));
        Control<TBitBtn>("BitBtn2")->click();
        QCOMPARE(Dialogs->SaveCaptions, QStringList{"Write 2 of 3 entries"});
    }

    // The form's design size, places and fonts, whatever the language.
    void theEnglishWindowKeepsTheFormsPlacesAndFonts()
    {
        const std::unique_ptr<TForm1> Japanese = JapaneseWindow();
        QCOMPARE(Form->size(), Japanese->size());
        const QList<QWidget*> Controls = Form->findChildren<QWidget*>(), Originals = Japanese->findChildren<QWidget*>();
        QCOMPARE(Controls.size(), Originals.size());
        for (qsizetype i = 0; i < Controls.size(); ++i) {
            const QString Name = Controls[i]->objectName() + '@' + Controls[i]->metaObject()->className();
            QCOMPARE(Name, Originals[i]->objectName() + '@' + Originals[i]->metaObject()->className());
            QVERIFY2(Controls[i]->geometry() == Originals[i]->geometry(), qPrintable(Name));
            QVERIFY2(Controls[i]->font() == Originals[i]->font(), qPrintable(Name));
        }
    }

    // Each English caption's ink within the room its control gives it, or
    // (where the Japanese caption itself fills that room to the last pixel
    // or beyond) no wider than the Japanese.
    void eachCaptionFitsWhereItsJapaneseStands()
    {
        const std::unique_ptr<TForm1> Japanese = JapaneseWindow();
        const std::map<QString, TFit> English = Fits(*Form), Original = Fits(*Japanese);
        QStringList Names, OriginalNames;
        for (const auto& Entry : English) Names << Entry.first;
        for (const auto& Entry : Original) OriginalNames << Entry.first;
        QCOMPARE(Names, OriginalNames);
        for (const auto& [Name, Fit] : English) {
            const TFit& Japanese = Original.at(Name);
            QVERIFY2(Fit.Ink <= Fit.Room || Fit.Ink <= Japanese.Ink,
                     qPrintable(QStringLiteral("%1 \"%2\": ink %3 in a room of %4 where \"%5\" takes %6")
                                    .arg(Name, Fit.Caption)
                                    .arg(Fit.Ink)
                                    .arg(Fit.Room)
                                    .arg(Japanese.Caption)
                                    .arg(Japanese.Ink)));
        }
    }

    void noCaptionedControlOverlapsAnother_data()
    {
        QTest::addColumn<bool>("English");
        QTest::newRow("English") << true;
        QTest::newRow("Japanese") << false;
    }

    // Within its parent, clear of every other control shown there.
    void noCaptionedControlOverlapsAnother()
    {
        QFETCH(bool, English);
        const std::unique_ptr<TForm1> Japanese = English ? nullptr : JapaneseWindow();
        QWidget& Window = English ? *Form : *Japanese;
        for (const char* Name : {"TForm1", "GroupBox1", "GroupBox3", "RadioGroup1", "RadioGroup2"}) {
            QWidget* Parent = Window.objectName() == Name ? &Window : Window.findChild<QWidget*>(Name);
            QVERIFY(Parent);
            QList<QWidget*> Shown;
            for (QWidget* Child : Parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (Child->isVisibleTo(&Window)) Shown << Child;
            QVERIFY2(!Shown.isEmpty(), Name);
            const auto Named = [](const QWidget* Control) {
                return Control->objectName() + " \"" + Caption(*Control) + '"';
            };
            for (qsizetype i = 0; i < Shown.size(); ++i) {
                QVERIFY2(Parent->rect().contains(Shown[i]->geometry()), qPrintable(Named(Shown[i])));
                for (qsizetype j = i + 1; j < Shown.size(); ++j)
                    if (!Caption(*Shown[i]).isEmpty() || !Caption(*Shown[j]).isEmpty())
                        QVERIFY2(!Shown[i]->geometry().intersects(Shown[j]->geometry()),
                                 qPrintable(Named(Shown[i]) + " and " + Named(Shown[j])));
            }
        }
    }

    void qtsDialogsSpeakTheLanguageSpoken_data()
    {
        QTest::addColumn<bool>("English");
        QTest::addColumn<QString>("LookIn");  // Qt's caption of the folder box
        QTest::addColumn<QString>("Title");
        QTest::newRow("English") << true << "Look in:" << "Check";
        QTest::newRow("Japanese") << false << "アドレス:" << "所在確認";
    }

    // Qt's own words: in English as Qt writes them, in Japanese Qt's own
    // translation (qtbase_ja); the caption ours.
    void qtsDialogsSpeakTheLanguageSpoken()
    {
        QFETCH(bool, English);
        QFETCH(QString, LookIn);
        QFETCH(QString, Title);
        if (!English) Speak(TLanguage::Japanese);
        TQtDialogs Real;
        QStringList Texts;
        QString Unused;
        AnswerFileDialog([&](QFileDialog& Dialog) { Texts = TextsIn(Dialog); }, Unused);
        Real.ChooseFolder(Form.get());  // accepted: the folder it opened in
        QVERIFY2(Texts.contains(LookIn), qPrintable(Texts.join('|')));
        QVERIFY(Texts.contains(Title));
        if (English)
            for (const QString& Text : Texts) QVERIFY2(!Japanese(Text), qPrintable(Text));
    }

    // Written through Qt's own save dialog: ours the caption and the
    // listing's type, Qt's the rest.
    void theSaveDialogOffersAListingAndCsvInEnglish()
    {
        TQtDialogs Real;
        TForm1 Window(Real);
        Window.show();
        Window.ReadFiles(Bytes({First, Second}));
        Window.findChild<QLineEdit*>("Edit1")->setText("d");
        QString Caption, Question;
        QStringList Types, Texts;
        AnswerFileDialog(
            [&](QFileDialog& Dialog) {
                Caption = Dialog.windowTitle();
                Types = Dialog.nameFilters();
                Texts = TextsIn(Dialog);
                TypeName("out")(Dialog);
            },
            Question);
        Window.findChild<TBitBtn*>("BitBtn2")->click();
        QCOMPARE(Caption, QStringLiteral("Write 2 of 3 entries"));
        QCOMPARE(Types, QStringList({"Listing (*)", "CSV (*.csv)"}));
        for (const QString& Text : Texts) QVERIFY2(!Japanese(Text), qPrintable(Text));
        QCOMPARE(Question, QString());
        QCOMPARE(Dir->Read("out"), Crlf({B, C}));
    }

    // As a translation sets them after the form's tab order: the same
    // buttons retitled, the choice kept; an item added follows the last.
    void itemsSetAgainKeepTheChoiceAndTheTabOrder()
    {
        auto* Group = Control<TRadioGroup>("RadioGroup2");
        Choose("RadioGroup2", 1);
        const QList<QRadioButton*> Items = Group->findChildren<QRadioButton*>();
        QWidget* After = Items.at(1)->nextInFocusChain();
        Group->setItems({"降順", "昇順"});
        QCOMPARE(Group->findChildren<QRadioButton*>(), Items);
        QCOMPARE(Group->Items(), QStringList({"降順", "昇順"}));
        QCOMPARE(Group->ItemIndex(), 1);
        Group->setItems({"Desc", "Asc", "Third"});
        const QList<QRadioButton*> Grown = Group->findChildren<QRadioButton*>();
        QCOMPARE(Grown.size(), 3);
        QCOMPARE(Group->ItemIndex(), 1);
        QCOMPARE(Grown.at(1)->nextInFocusChain(), Grown.at(2));
        QCOMPARE(Grown.at(2)->nextInFocusChain(), After);
        Group->setItems({"Desc"});
        QCOMPARE(Group->Items(), QStringList{"Desc"});
        QCOMPARE(Group->ItemIndex(), -1);
        // Tab comes in on the first item, which no choice holds now.
        Control<TRadioGroup>("RadioGroup1")->findChildren<QRadioButton*>().at(2)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Grown.at(0));
    }
};

int RunLanguageTest(int argc, char** argv)
{
    LanguageTest Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "LanguageTest.moc"

/*
 * Starts a GUI program as a child process and works its main window from outside with window
 * messages. The constructor launches the process and polls until the window is visible; the
 * methods then rely on the Process and Form it filled in. A sent message blocks until the window's
 * thread has handled it, a posted one returns at once. Actions that may open a modal dialog are
 * therefore posted, and the dialog is then found by polling the thread's windows. A window that
 * doesn't appear or close in time ends in a std::runtime_error.
 */
#include "WindowDriver.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace quenteb {

namespace {

// Carries the criteria into the enumeration callback and the result out, through its one LPARAM.
// Found stays null when no window matches.
struct TSearch {
    const wchar_t* ClassName;
    HWND Except;
    HWND Found;
};

BOOL CALLBACK FindOfThread(HWND Window, LPARAM Search)
{
    auto* Wanted = reinterpret_cast<TSearch*>(Search);
    wchar_t Class[64] = {};
    GetClassNameW(Window, Class, 64);
    // TRUE continues the enumeration and FALSE ends it, so the first match wins. Hidden windows
    // are passed over, so a dialog counts only once it is shown.
    if (Window == Wanted->Except || !IsWindowVisible(Window) || lstrcmpW(Class, Wanted->ClassName) != 0) return TRUE;
    Wanted->Found = Window;
    return FALSE;
}

// A visible window of the class on the thread, other than Except.
HWND VisibleWindowOfThread(DWORD ThreadId, const wchar_t* ClassName, HWND Except = nullptr)
{
    TSearch Search{ClassName, Except, nullptr};
    EnumThreadWindows(ThreadId, FindOfThread, reinterpret_cast<LPARAM>(&Search));
    return Search.Found;
}

} // namespace

// Sends WM_GETTEXT itself because GetWindowTextW does not fetch the text of a control in another
// process. Text beyond 1023 characters is cut off.
std::wstring TWindowDriver::Caption(HWND Window)
{
    wchar_t Text[1024] = {};
    SendMessageW(Window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(Text));
    return Text;
}

namespace {

// The file name box of the explorer-style common dialogs.
constexpr int FileNameBox = 0x47C;  // cmb13
constexpr int FileTypeBox = 0x470;  // cmb1

} // namespace

// Done runs before the clock is looked at, so it is tried at least once even with a zero Limit.
// Callers also use it to store the window they find.
bool AwaitCondition(const std::function<bool()>& Done, std::chrono::milliseconds Limit)
{
    const auto End = std::chrono::steady_clock::now() + Limit;
    while (!Done()) {
        if (std::chrono::steady_clock::now() > End) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TWindowDriver::TWindowDriver(const std::wstring& Program, const std::vector<std::wstring>& Arguments)
{
    std::wstring CommandLine = L"\"" + Program + L"\"";
    // Japanese, the window's own language, whatever the wine session's,
    // unless the test asks for one.
    if (std::none_of(Arguments.begin(), Arguments.end(), [](const std::wstring& Argument) { return Argument.starts_with(L"--lang"); }))
        CommandLine += L" --lang=ja";
    for (const std::wstring& Argument : Arguments) CommandLine += L" \"" + Argument + L"\"";
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    // CreateProcessW may write into the command line, so it gets the string's own mutable buffer.
    if (!CreateProcessW(Program.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup,
                        &Process))
        throw std::runtime_error("quenteb.exe did not start");
    if (!AwaitCondition([this] { return (Form = VisibleWindowOfThread(Process.dwThreadId, L"TForm1")) != nullptr; })) {
        // The destructor does not run for a constructor that throws, so the process and both
        // handles are released here.
        TerminateProcess(Process.hProcess, 1);
        CloseHandle(Process.hThread);
        CloseHandle(Process.hProcess);
        throw std::runtime_error("no window showed");
    }
    Settle();
}

TWindowDriver::~TWindowDriver()
{
    // A zero wait only asks whether the process still runs; after AwaitExit it has ended and no
    // close is posted. Otherwise it gets ten seconds to close before it is terminated.
    if (WaitForSingleObject(Process.hProcess, 0) == WAIT_TIMEOUT) {
        PostMessageW(Form, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(Process.hProcess, 10000) == WAIT_TIMEOUT) TerminateProcess(Process.hProcess, 1);
    }
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
}

// Returns once the window's thread has handled everything before.
void TWindowDriver::Settle() const { SendMessageW(Form, WM_NULL, 0, 0); }

int TWindowDriver::ListCount() const { return static_cast<int>(SendMessageW(Control(ListBox1), LB_GETCOUNT, 0, 0)); }

std::wstring TWindowDriver::ListLine(int Id, int Row) const
{
    const LRESULT Length = SendMessageW(Control(Id), LB_GETTEXTLEN, Row, 0);
    // LB_ERR is negative: a row that does not exist gives an empty string.
    if (Length < 0) return {};
    // One more than the length, for the terminating null the list box writes: a 3-character line
    // needs 4, then is cut back to 3.
    std::wstring Line(static_cast<std::size_t>(Length) + 1, L'\0');
    SendMessageW(Control(Id), LB_GETTEXT, Row, reinterpret_cast<LPARAM>(Line.data()));
    Line.resize(static_cast<std::size_t>(Length));
    return Line;
}

void TWindowDriver::Click(int Id)
{
    SendMessageW(Control(Id), BM_CLICK, 0, 0);
    Settle();
}

// Sent instead, the click would not return while the dialog is up, and the caller could not go on
// to answer it.
void TWindowDriver::ClickLater(int Id) { PostMessageW(Control(Id), BM_CLICK, 0, 0); }

void TWindowDriver::Type(int Id, const std::wstring& Text)
{
    SendMessageW(Control(Id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text.c_str()));
    Settle();
}

void TWindowDriver::PressKey(int Id, WPARAM Key)
{
    // Posted keys pass through the program's message loop, where keyboard navigation and
    // accelerators are handled; sent ones would bypass it. The 1 is the repeat count, and
    // 0xC0000000 sets the "was down" and "being released" bits of a key-up.
    PostMessageW(Control(Id), WM_KEYDOWN, Key, 1);
    PostMessageW(Control(Id), WM_KEYUP, Key, 1 | 0xC0000000);
}

void TWindowDriver::TypeOn(int Id, const std::wstring& Characters)
{
    for (const wchar_t Character : Characters) PostMessageW(Control(Id), WM_CHAR, Character, 1);
}

int TWindowDriver::Focused() const
{
    // GetFocus only knows the calling thread's focus, so the other thread's is asked for here.
    GUITHREADINFO Thread{};
    Thread.cbSize = sizeof Thread;
    if (!GetGUIThreadInfo(Process.dwThreadId, &Thread) || !Thread.hwndFocus) return 0;
    return GetDlgCtrlID(Thread.hwndFocus);
}

void TWindowDriver::Command(int Id) { PostMessageW(Form, WM_COMMAND, Id, 0); }

// Takes whichever visible window of the class comes first, so an earlier dialog must be gone
// before the next is awaited.
HWND TWindowDriver::AwaitDialog(const std::wstring& ClassName) const
{
    HWND Dialog = nullptr;
    if (!AwaitCondition([&] { return (Dialog = VisibleWindowOfThread(Process.dwThreadId, ClassName.c_str())) != nullptr; }))
        throw std::runtime_error("no dialog showed");
    return Dialog;
}

void TWindowDriver::OpenFiles(const std::wstring& Folder, const std::vector<std::wstring>& Names)
{
    HWND Dialog = AwaitDialog();
    // The folder first, which the dialog goes into, then the names in it.
    SetDlgItemTextW(Dialog, FileNameBox, Folder.c_str());
    // Sent, so that the dialog has handled the folder before the names replace it in the box.
    SendMessageW(Dialog, WM_COMMAND, IDOK, 0);
    std::wstring Quoted;
    // Quotes keep several names apart in the one box: a.txt and b.txt become "a.txt" "b.txt".
    for (const std::wstring& Name : Names) Quoted += L"\"" + Name + L"\" ";
    SetDlgItemTextW(Dialog, FileNameBox, Quoted.c_str());
    SendMessageW(Dialog, WM_COMMAND, IDOK, 0);
    Settle();
}

void TWindowDriver::ChooseFolder(const std::wstring& Folder)
{
    HWND Dialog = AwaitDialog();
    // The picker's one name box: the first edit field in it.
    HWND Name = FindWindowExW(Dialog, nullptr, L"Edit", nullptr);
    // Without an edit field directly in the dialog, looks one level down, in each child in turn,
    // and stops at the first found.
    for (HWND Box = FindWindowExW(Dialog, nullptr, nullptr, nullptr); !Name && Box;
         Box = FindWindowExW(Dialog, Box, nullptr, nullptr))
        Name = FindWindowExW(Box, nullptr, L"Edit", nullptr);
    if (!Name) throw std::runtime_error("no name box in the folder picker");
    SendMessageW(Name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Folder.c_str()));
    SendMessageW(Dialog, WM_COMMAND, IDOK, 0);
    Settle();
}

void TWindowDriver::SaveAs(const std::wstring& Path, int FileType, bool ExpectReplaceQuestion)
{
    HWND Dialog = AwaitDialog();
    HWND Types = GetDlgItem(Dialog, FileTypeBox);
    // FileType counts from 1 and the box from 0, so type 2 selects item 1. CB_SETCURSEL sends the
    // parent no notification, hence the notices below.
    SendMessageW(Types, CB_SETCURSEL, FileType - 1, 0);
    // What the box tells the dialog when a type is picked from its list.
    for (const WORD Notice : {CBN_SELCHANGE, CBN_SELENDOK})
        SendMessageW(Dialog, WM_COMMAND, MAKEWPARAM(FileTypeBox, Notice), reinterpret_cast<LPARAM>(Types));
    SetDlgItemTextW(Dialog, FileNameBox, Path.c_str());
    // The replace question is a message box shown from within OK's handling.
    PostMessageW(Dialog, WM_COMMAND, IDOK, 0);
    if (ExpectReplaceQuestion) {
        HWND Question = nullptr;
        // The save dialog is still visible and of the same class as the question, so it has to be
        // excluded.
        if (!AwaitCondition([&] { return (Question = VisibleWindowOfThread(Process.dwThreadId, L"#32770", Dialog)) != nullptr; }))
            throw std::runtime_error("no replace question");
        PostMessageW(Question, WM_COMMAND, IDYES, 0);
    }
    if (!AwaitCondition([&] { return !IsWindow(Dialog); })) throw std::runtime_error("the save dialog stayed");
    Settle();
}

TMessageBoxShown TWindowDriver::AnswerMessageBox()
{
    HWND Box = AwaitDialog();
    // The text is the box's static control (id 0xFFFF).
    const TMessageBoxShown Shown{Caption(Box), Caption(GetDlgItem(Box, 0xFFFF))};
    PostMessageW(Box, WM_COMMAND, IDOK, 0);
    if (!AwaitCondition([&] { return !IsWindow(Box); })) throw std::runtime_error("the message box stayed");
    Settle();
    return Shown;
}

DWORD TWindowDriver::AwaitExit()
{
    // The exit code is final only once the process has ended. The handle stays open for the
    // destructor to close.
    if (WaitForSingleObject(Process.hProcess, 30000) != WAIT_OBJECT_0) throw std::runtime_error("the program did not end");
    DWORD Code = 0;
    GetExitCodeProcess(Process.hProcess, &Code);
    return Code;
}

} // namespace quenteb

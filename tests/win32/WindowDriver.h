#pragma once

#include "FormControl.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace quenteb {

struct TMessageBoxShown {
    std::wstring Caption;
    std::wstring Text;
};

// Drives a running quenteb.exe from another process, as a user would, by
// messages to its window and controls: buttons clicked, radio items chosen,
// text typed, the common dialogs filled in and answered. Messages sent to
// the window are handled on its thread between its commands, so a sent
// message returns only once the command before it has run to its end.
class TWindowDriver {
public:
    // Starts the program with Arguments and waits for its window to show.
    TWindowDriver(const std::wstring& Program, const std::vector<std::wstring>& Arguments);
    ~TWindowDriver();
    TWindowDriver(const TWindowDriver&) = delete;
    TWindowDriver& operator=(const TWindowDriver&) = delete;

    HWND Window() const { return Form; }
    HWND Control(int Id) const { return FormControl(Form, Id); }
    std::wstring Text(int Id) const { return Caption(Control(Id)); }
    static std::wstring Caption(HWND Window);
    bool Enabled(int Id) const { return IsWindowEnabled(Control(Id)); }
    int ListCount() const;
    std::wstring ListLine(int Id, int Row) const;

    // A click on a button that runs to its end.
    void Click(int Id);
    // A click on a button whose command shows a modal dialog: not waited for.
    void ClickLater(int Id);
    void Type(int Id, const std::wstring& Text);
    // A key pressed with the focus on control Id (posted, as the keyboard does).
    void PressKey(int Id, WPARAM Key);
    // Characters typed with the focus on control Id, one after another at
    // once (posted, as the keyboard's translated keys are).
    void TypeOn(int Id, const std::wstring& Characters);
    // The id of the control that has the keyboard focus now; 0 for none.
    int Focused() const;
    void Command(int Id);

    // The modal dialog or message box the window shows now, waited for.
    HWND AwaitDialog(const std::wstring& ClassName = L"#32770") const;
    // Files named in the open dialog (in its folder Folder) and opened.
    void OpenFiles(const std::wstring& Folder, const std::vector<std::wstring>& Names);
    // A path given to the save dialog, with the file type (1 listing, 2 CSV);
    // when the file exists, the replace question is answered Yes.
    // Types Folder into the system's folder picker, showing now, and
    // chooses it.
    void ChooseFolder(const std::wstring& Folder);
    void SaveAs(const std::wstring& Path, int FileType, bool ExpectReplaceQuestion);
    // The message box shown now, which is then closed with OK.
    TMessageBoxShown AnswerMessageBox();

    // Waits for the program to end; its exit code.
    DWORD AwaitExit();

private:
    void Settle() const;

    PROCESS_INFORMATION Process{};
    HWND Form = nullptr;
};

// Waits until Done holds, for at most Limit; false if it never did.
bool AwaitCondition(const std::function<bool()>& Done, std::chrono::milliseconds Limit = std::chrono::seconds(30));

} // namespace quenteb

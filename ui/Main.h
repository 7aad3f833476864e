#pragma once

#include "Library.h"

#include <QWidget>

#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

class TDialogs;

namespace Ui {
class TForm1;
}

// The main window: the listing with its headings, the sort key and order,
// reading and writing, and the library figures.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(TDialogs& Dialogs, QWidget* Parent = nullptr);
    ~TForm1() override;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void RadioGroup1Click();
    void ExitBtnClick();

private:
    void FormCreate();
    bool FormCloseQuery();
    void ParseLine(TLibRecord& Slot, std::string_view Text);
    void SortAndList();
    void Read(const QStringList& Paths);
    void ShowFigures();
    void ShowMessage(const QString& Text);
    void ShowErrorReport(const std::exception& Error);

    std::unique_ptr<Ui::TForm1> Ui;
    TDialogs& Dialogs;
    // Absent until the first Read; its LibList is what is listed and saved.
    std::unique_ptr<TLibrary> Library;
    bool SkipLine = false;
    std::int64_t TotalByte = 0;
    std::int64_t TotalRef = 0;
};

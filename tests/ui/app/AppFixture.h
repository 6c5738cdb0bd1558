#pragma once
// The main window built the way the program builds it, on fakes: a recording message box,
// settings in a temporary folder, the build's data folder as the program folder and a
// temporary user folder.

#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"
#include "model/text/NumberFormat.h"

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "project/ProgramPaths.h"
#include "project/Settings.h"
#include "project/SettingsStore.h"

#include "render/drawing/CommonColors.h"

#include "ui/platform/QtSettingsStore.h"

#include "ui/app/TarnworkDlg.h"
#include "ui/app/dialogs/WelcomeDlg.h"
#include "ui/project/CalculateSts.h"
#include "ui/report/ReroraLibrary.h"

// The dialog library as a test answers it: the font dialog stores Font and Size (half
// points) and answers true; the colour dialog, when Fill is set, stores it as the timber
// fill and answers true; the other dialogs answer false.
class FakeRerora final : public ReroraLibrary {
public:
    explicit FakeRerora(SettingsStore& Store) : store_(Store) {}
    std::string Font = "Liberation Serif";
    int Size = 26;
    int FontCalls = 0;
    bool Available() const override { return true; }
    bool ShowFontKST(QWidget*, int&, int&, TKstFont Which) override
    {
        ++FontCalls;
        return Which == TKstFont::Report ? WriteReportFont(store_, Font, Size)
                                         : WriteTraceFont(store_, Font, Size);
    }
    std::optional<TColor> Fill;
    bool ShowColorKST(QWidget*, int, int&, int&) override
    {
        return Fill && store_.Write(kBrenlowKey, kColorsSection, ColorSlotName(csDWypelnienie),
                                    std::to_string(*Fill));
    }
    bool ShowPrintingKST(QWidget*, int&, int&) override { return false; }
    bool ShowWordInsertKST(QWidget*, int&, int&) override { return false; }
    bool Export2RTF(QWidget*, const std::string&) override { return false; }

private:
    SettingsStore& store_;
};

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config_.isValid());
        ASSERT_TRUE(user_.isValid());
        separator_ = GetDecimalSeparator();
        SetDecimalSeparator(',');
        settings_ = std::make_unique<QtSettingsStore>(config_.path());
        rerora_ = std::make_unique<FakeRerora>(*settings_);
        paths_ = std::make_unique<FixedProgramPaths>(
            LUMORA_PROGRAM_DATA_DIR, user_.path().toStdString(), user_.path().toStdString());
        Timber03150Dlg.SetFolders(paths_->UserDataDir(), paths_->ProgramDir());
        Timber03150Dlg.LoadUserClasses();
        Steel03200Dlg.SetFolders(paths_->UserDataDir(), paths_->ProgramDir());
        MakeWindow();
    }

    void TearDown() override
    {
        DropWindow();
        SetDecimalSeparator(separator_);
    }

    // A window as the program makes it, shown (which fills it and recalculates).
    void MakeWindow()
    {
        trace_ = std::make_unique<TCalculateSts>(*settings_, rerora_.get());
        welcome_ = std::make_unique<TWelcomeDlg>();
        win_ = std::make_unique<TTarnworkDlg>(TTarnworkEnv{*settings_, *paths_, Timber03150Dlg,
                                                           Steel03200Dlg, *trace_, *rerora_,
                                                           nullptr, welcome_.get(), false});
        win_->resize(1100, 760);
        win_->show();
        QApplication::setActiveWindow(win_.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(win_.get()));
    }

    // Closed without a question (the project is marked unchanged first), then freed.
    void DropWindow()
    {
        if (!win_) return;
        win_->SetModified(false);
        win_->close();
        win_.reset();
        welcome_.reset();
        trace_.reset();
    }

    template <class T>
    T* Find(const char* Name) const
    {
        return win_->findChild<T*>(QString::fromUtf8(Name));
    }

    TElementRec& Element() { return win_->ActiveElement(); }

    FakeMessageBox box_;
    QTemporaryDir config_, user_;
    std::unique_ptr<QtSettingsStore> settings_;
    std::unique_ptr<FakeRerora> rerora_;
    std::unique_ptr<FixedProgramPaths> paths_;
    std::unique_ptr<TCalculateSts> trace_;
    std::unique_ptr<TWelcomeDlg> welcome_;
    std::unique_ptr<TTarnworkDlg> win_;
    char separator_ = ',';
};

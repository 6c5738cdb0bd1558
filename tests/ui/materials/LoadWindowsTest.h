/*
 * Builds, afresh for each test, the load windows over one temporary directory and passes them on
 * together in a LoadWindows record. The record's library switch is a lambda that reads library_
 * through this, so a test can turn the library on after the set-up. A derived fixture runs this
 * SetUp first and then makes its own dialogs from *windows_.
 */
#pragma once
// A test with the roof load windows built over a temporary user folder and a fake
// load-definition library, as the purlin dialog and the calculators are given them.

#include <memory>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/materials/FakeLoadLibrary.h"
#include "ui/materials/LoadTableDlg.h"
#include "ui/materials/NormaSniegowa.h"
#include "ui/materials/NormaWiatrowa.h"
#include "ui/materials/PlObcDlg1.h"

#include "project/ProgramPaths.h"

class LoadWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure only returns from this function, so derived fixtures wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(dir_.isValid());
        // The first two paths are the same directory, so a file a test writes into dir_ is found
        // by the windows.
        paths_ = std::make_unique<FixedProgramPaths>(dir_.path().toStdString(),
                                                     dir_.path().toStdString(), "/tmp");
        covering_ = std::make_unique<TNormaObciazen>(*paths_);
        insulation_ = std::make_unique<TObciazenieOciepDlg>(*paths_);
        snow_ = std::make_unique<TNormaSniegowa>(bridge_, *paths_);
        wind_ = std::make_unique<TNormaWiatrowa>(bridge_, *paths_);
        windows_ = std::make_unique<LoadWindows>(LoadWindows{*covering_,
                                                               *insulation_,
                                                               *snow_,
                                                               *wind_,
                                                               bridge_,
                                                               *paths_,
                                                               [this] { return library_; },
                                                               {}});
    }

    // Members are destroyed in reverse order: the record goes before the windows, these before
    // paths_, and the directory last.
    QTemporaryDir dir_;
    FakeLibraryLoader loader_;
    LoadLibraryBridge bridge_{loader_};
    bool library_ = false;
    std::unique_ptr<FixedProgramPaths> paths_;
    std::unique_ptr<TNormaObciazen> covering_;
    std::unique_ptr<TObciazenieOciepDlg> insulation_;
    std::unique_ptr<TNormaSniegowa> snow_;
    std::unique_ptr<TNormaWiatrowa> wind_;
    std::unique_ptr<LoadWindows> windows_;
};

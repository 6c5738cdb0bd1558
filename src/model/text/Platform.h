#pragma once
// Version and platform queries, answered for the desktop the program runs on.

#include <cstdint>
#include <string>

// The file name without its folder and without its last four characters (the point and
// a three-letter extension): "/p/belka.tmb" -> "belka"; a name of four characters or
// fewer gives "".
std::string FileNameNoExt(const std::string& FileName);

// The system's temporary folder (TMPDIR, else /tmp), ending with "/", never shortened.
std::string GetTempDir();

// The program's version: the project version of the build, missing parts 0.
void GetExeVersion(std::uint16_t& Major, std::uint16_t& Minor, std::uint16_t& Release,
                   std::uint16_t& Build);

// "Major.Minor" when Short, else "Major.Minor.Release.Build": 2.3.0.14 -> "2.3", "2.3.0.14".
std::string FormatVersionText(std::uint16_t Major, std::uint16_t Minor, std::uint16_t Release,
                              std::uint16_t Build, bool Short);
// FormatVersionText of GetExeVersion.
std::string GetVersionText(bool Short);

// True: the program runs on no system older than Windows XP.
bool IsWinXPOrLater();
// True: the desktop always draws controls with its style, so the themed (XP) variant of a
// control is the one to show.
bool IsXPThemeActive();
// 65, the font size the metafile drawings were laid out with on every current system
// (80 belonged to Windows 9x only).
int PlatformTextFactor();

#pragma once
// Names of the elements added to a project from a file: every tab of the project keeps a
// name of its own.

#include <cstddef>
#include <string>
#include <vector>

// The names (UTF-8) under which Added join a project that has Taken. An added name that is
// empty or equal, letter case aside, to a name taken or added before it gets " (k)" with
// the smallest k from 2 on that makes it distinct. A numbered name stays within MaxChars
// characters (an element's name holds 255): the name is cut to make room for its number.
// Time and memory grow with the number of names, not with its square.
std::vector<std::string> NumberAddedNames(const std::vector<std::string>& Taken,
                                          const std::vector<std::string>& Added,
                                          std::size_t MaxChars = 255);

// Name with each letter in its small form, for comparing names letter case aside (the
// letters of Windows-1250, which element names are stored in, and the rest of Latin-1 and
// Latin Extended-A).
std::string FoldNameCase(const std::string& Name);

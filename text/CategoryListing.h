// Which files of a folder the category dialog lists, and why it leaves one out.
#pragma once

#include <filesystem>
#include <string_view>

// Lower case only: the dialog appends ".dic" to a shown name, so "x.DIC" would not open again.
inline constexpr std::string_view CategoryExtension = ".dic";
// The dialog lists at most this many files; the word-list tool warns of a folder holding more.
inline constexpr int ListedCategoryCapacity = 100;

enum class CategoryListing {
  Listed,
  NoDictionaryName,  // the name does not end in ".dic"
  Hidden,            // a dot file
  NotRegularFile,    // a directory, a device, a link to none of them, a dangling link
  NameNotReadable,   // not in the file system's encoding: shown garbled, it would not open again
};

CategoryListing ListingOf(const std::filesystem::directory_entry& entry);

// The one road by which the picture, sound and music loaders read data files.
// By default a path is read as a plain file; the archive layer installs its own
// reader so that "data/..." paths are served from archives first.
#pragma once

#include <cstddef>
#include <vector>

// Reads the whole file at `path` into `out`; false when it cannot be read.
using DataFileReader = bool (*)(const char* path, std::vector<unsigned char>& out);

// nullptr restores the plain-file reader.
void SetDataFileReader(DataFileReader reader);
bool ReadDataFile(const char* path, std::vector<unsigned char>& out);
bool ReadPlainDataFile(const char* path, std::vector<unsigned char>& out);

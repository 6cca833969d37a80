// A DUMB file system over one entry of the open main archive, and the module readers on top of it.
#include "audio/module_file.h"

#include <dumb.h>

#include <cstdio>
#include <cstring>

#include "resources/archive.h"

namespace audio {
namespace {

// The part of the archive file DUMB may read: from the entry's start to the
// next entry (binary entries carry no length of their own).
struct EntrySpan {
  FILE* file;
  long remaining;
};

int spanSkip(void* data, long count) {
  EntrySpan* span = static_cast<EntrySpan*>(data);
  if (count < 0 || count > span->remaining) return -1;
  if (std::fseek(span->file, count, SEEK_CUR) != 0) return -1;
  span->remaining -= count;
  return 0;
}

int spanGetc(void* data) {
  EntrySpan* span = static_cast<EntrySpan*>(data);
  if (span->remaining <= 0) return -1;
  int c = std::fgetc(span->file);
  if (c == EOF) return -1;
  --span->remaining;
  return c;
}

long spanGetnc(char* out, long count, void* data) {
  EntrySpan* span = static_cast<EntrySpan*>(data);
  if (count > span->remaining) count = span->remaining;
  if (count <= 0) return 0;
  long got = static_cast<long>(std::fread(out, 1, static_cast<size_t>(count), span->file));
  span->remaining -= got;
  return got;
}

void spanClose(void*) {}  // the archive file stays open: it belongs to the archive

DUMBFILE_SYSTEM entrySystem = {nullptr, spanSkip, spanGetc, spanGetnc, spanClose};

long entryEnd(const resources::Archive& archive, int index) {
  long start = archive.items[index].offset;
  long end = archive.size;
  for (int i = 0; i < archive.count; ++i) {
    long offset = archive.items[i].offset;
    if (offset > start && offset < end) end = offset;
  }
  return end;
}

using ModuleReader = DUH* (*)(DUMBFILE*);

ModuleReader readerFor(const char* name) {
  size_t length = std::strlen(name);
  if (length == 0) return nullptr;
  switch (name[length - 1]) {
    case 'm':
      return dumb_read_xm;
    case 't':
      return dumb_read_it;
    default:
      return nullptr;
  }
}

}  // namespace

DUH* readArchiveModule(const char* name) {
  resources::Archive& archive = resources::archives.main;
  int index = resources::findEntry(archive, name);
  ModuleReader reader = readerFor(name);
  if (index < 0 || !reader) return nullptr;
  resources::seekEntry(archive, name);
  EntrySpan span{archive.file, entryEnd(archive, index) - archive.items[index].offset};
  DUMBFILE* file = dumbfile_open_ex(&span, &entrySystem);
  if (!file) return nullptr;
  DUH* module = reader(file);
  dumbfile_close(file);
  return module;
}

}  // namespace audio

#include "archive/archive_stream.h"

#include <cstring>
#include <new>

#include "archive/archive_decoders.h"
#include "archive/plain_file.h"

namespace {

// Decoded files are held whole in memory.
constexpr uint64_t MaxDecodedSize = 0xFFFFFFFFu;

unsigned char* Allocate(std::unique_ptr<unsigned char[]>& buffer, uint64_t size) {
  if (size > MaxDecodedSize * 2) return nullptr;
  buffer.reset(new (std::nothrow) unsigned char[static_cast<size_t>(size) + 1]);
  return buffer.get();
}

int FailStream(ArchiveStream* stream) {
  if (stream->OwnFile != nullptr) ClosePlainFile(stream->OwnFile);
  *stream = ArchiveStream{};
  return -1;
}

// Whether a Huffman layer carrying `coded` bytes can be what the archive file
// holds: its code and uncoded middle must fit, and every byte the code gives
// takes one bit at least. Checked before the buffers are allocated.
bool HuffmanLayerFits(const ArchiveStream* s, uint64_t coded, uint64_t available) {
  const uint64_t h = s->Entry.HuffmanSize;
  const uint64_t span = uint64_t{s->Archive->Header.HuffmanSpan} * 1024;
  const bool partial = s->Archive->Header.HuffmanSpan != ArchiveWholeSpan && coded > span * 2;
  if (h > available || coded > MaxDecodedSize) return false;
  if (partial) return coded - span * 2 <= available - h && span * 2 <= h * 8;
  return coded <= h * 8;
}

// Reads the Huffman code of `coded` bytes (the whole file, or its LZ stream)
// into `out`, together with the uncoded middle when the span covers only the
// head and the tail. `available` is what the archive file holds from the data on.
bool ReadHuffmanLayer(ArchiveStream* s, uint64_t coded, unsigned char* out, uint64_t available) {
  const uint64_t h = s->Entry.HuffmanSize;
  const uint64_t span = uint64_t{s->Archive->Header.HuffmanSpan} * 1024;
  const bool partial = s->Archive->Header.HuffmanSpan != ArchiveWholeSpan && coded > span * 2;
  const uint64_t middle = partial ? coded - span * 2 : 0;
  if (!HuffmanLayerFits(s, coded, available)) return false;
  unsigned char* code = Allocate(s->Work, h);
  if (code == nullptr) return false;
  const ArchiveKey* key = s->NoKey ? nullptr : &s->Key;
  const uint64_t size = s->Entry.Size;
  if (ReadAndDescramble(code, h, s->OwnFile, key, static_cast<int64_t>(size)) != h) return false;
  const uint64_t expected = partial ? span * 2 : coded;
  if (HuffmanDecode(code, h, nullptr, 0) != static_cast<int64_t>(expected)) return false;
  if (HuffmanDecode(code, h, out, coded) != static_cast<int64_t>(expected)) return false;
  if (partial) {
    std::memmove(out + coded - span, out + span, span);
    if (ReadAndDescramble(out + span, middle, s->OwnFile, key, static_cast<int64_t>(size + h)) !=
        middle) {
      return false;
    }
  }
  s->Work.reset();
  return true;
}

}  // namespace

int ArchiveStreamOpen(ArchiveStream* stream, ArchiveRecord* archive, const std::string& path,
                      int async) {
  *stream = ArchiveStream{};
  stream->Archive = archive;
  stream->Async = async;
  stream->OwnFile = OpenPlainFile(archive->Path.c_str(), 0, 1, 0);
  if (stream->OwnFile == nullptr) return FailStream(stream);
  uint64_t directory = 0;
  if (!FindArchiveEntry(archive, path, &stream->Entry, &directory)) return FailStream(stream);
  stream->NoKey = archive->NoKey;
  if (!stream->NoKey) {
    std::string keyString;
    if (MakeFileKeyString(*archive, directory, stream->Entry, &keyString) < 0) {
      return FailStream(stream);
    }
    MakeArchiveKey(keyString.data(), keyString.size(), &stream->Key);
  }

  const ArchiveFileEntry& e = stream->Entry;
  const uint64_t fileSize = stream->OwnFile->Size;
  const uint64_t base = archive->Header.DataOffset;
  if (base > fileSize || e.DataOffset > fileSize - base) return FailStream(stream);
  const uint64_t d = base + e.DataOffset;
  const uint64_t available = fileSize - d;
  stream->DataPosition = d;
  const bool lz = e.LzSize != ArchiveNone;
  const bool huffman = e.HuffmanSize != ArchiveNone;
  if (!lz && !huffman) {
    if (e.Size > available) return FailStream(stream);
    return 0;
  }
  if (e.Size > MaxDecodedSize) return FailStream(stream);
  SeekPlainFile(stream->OwnFile, static_cast<int64_t>(d), 0);
  const ArchiveKey* key = stream->NoKey ? nullptr : &stream->Key;
  const size_t size = static_cast<size_t>(e.Size);

  if (lz && !huffman) {
    if (e.LzSize > available) return FailStream(stream);
    unsigned char* work = Allocate(stream->Work, e.LzSize);
    if (work == nullptr ||
        ReadAndDescramble(work, e.LzSize, stream->OwnFile, key, static_cast<int64_t>(e.Size)) !=
            e.LzSize ||
        LzDecode(work, e.LzSize, nullptr, 0) != static_cast<int64_t>(e.Size)) {
      return FailStream(stream);
    }
    unsigned char* out = Allocate(stream->Decoded, e.Size);
    if (out == nullptr || LzDecode(work, e.LzSize, out, size) != static_cast<int64_t>(e.Size)) {
      return FailStream(stream);
    }
  } else if (!lz) {
    if (!HuffmanLayerFits(stream, e.Size, available)) return FailStream(stream);
    unsigned char* out = Allocate(stream->Decoded, e.Size);
    if (out == nullptr || !ReadHuffmanLayer(stream, e.Size, out, available)) {
      return FailStream(stream);
    }
  } else {
    if (!HuffmanLayerFits(stream, e.LzSize, available)) return FailStream(stream);
    std::unique_ptr<unsigned char[]> lzStream;
    unsigned char* coded = Allocate(lzStream, e.LzSize);
    if (coded == nullptr || !ReadHuffmanLayer(stream, e.LzSize, coded, available) ||
        LzDecode(coded, e.LzSize, nullptr, 0) != static_cast<int64_t>(e.Size)) {
      return FailStream(stream);
    }
    unsigned char* out = Allocate(stream->Decoded, e.Size);
    if (out == nullptr || LzDecode(coded, e.LzSize, out, size) != static_cast<int64_t>(e.Size)) {
      return FailStream(stream);
    }
  }
  stream->Work.reset();
  return 0;
}

size_t ArchiveStreamRead(ArchiveStream* stream, void* destination, size_t count) {
  if (stream->Eof) return 0;
  const uint64_t size = stream->Entry.Size;
  if (stream->Position >= size) {
    stream->Eof = 1;
    return 0;
  }
  if (count > size - stream->Position) count = static_cast<size_t>(size - stream->Position);
  if (stream->Decoded != nullptr) {
    std::memcpy(destination, stream->Decoded.get() + stream->Position, count);
  } else {
    const uint64_t at = stream->DataPosition + stream->Position;
    if (stream->OwnFile->Position != at)
      SeekPlainFile(stream->OwnFile, static_cast<int64_t>(at), 0);
    count = ReadAndDescramble(destination, count, stream->OwnFile,
                              stream->NoKey ? nullptr : &stream->Key,
                              static_cast<int64_t>(size + stream->Position));
  }
  stream->Eof = 0;
  stream->Position += count;
  return count;
}

int ArchiveStreamSeek(ArchiveStream* stream, int64_t offset, int origin) {
  const uint64_t size = stream->Entry.Size;
  uint64_t base = origin == 1 ? stream->Position : origin == 2 ? size : 0;
  uint64_t target;
  if (offset < 0) {
    uint64_t back = static_cast<uint64_t>(-(offset + 1)) + 1;
    target = back >= base ? 0 : base - back;
  } else {
    uint64_t forward = static_cast<uint64_t>(offset);
    target = forward >= size - base ? size : base + forward;
  }
  stream->Position = target;
  stream->Eof = 0;
  return 0;
}

uint64_t ArchiveStreamTell(ArchiveStream* stream) { return stream->Position; }

int ArchiveStreamEof(ArchiveStream* stream) { return stream->Eof; }

int ArchiveStreamIdleCheck(ArchiveStream* stream) { return stream->Pending == 0 ? 1 : 0; }

int ArchiveStreamClose(ArchiveStream* stream) {
  if (stream->OwnFile != nullptr) ClosePlainFile(stream->OwnFile);
  *stream = ArchiveStream{};
  return 0;
}

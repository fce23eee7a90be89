#include "archive/archive_stream.h"

#include <cstring>

#include "archive/archive_decoders.h"
#include "archive/archive_memory.h"
#include "archive/plain_file.h"

namespace {

// Decoded files are held whole in memory.
constexpr uint64_t MaxDecodedSize = 0xFFFFFFFFu;

unsigned char* Allocate(std::unique_ptr<unsigned char[]>& buffer, uint64_t size) {
  if (size > MaxDecodedSize * 2) return nullptr;
  return AllocateArchiveBlock(buffer, size);
}

int FailStream(ArchiveStream* stream) {
  if (stream->OwnFile != nullptr) ClosePlainFile(stream->OwnFile);
  *stream = ArchiveStream{};
  return -1;
}

// The archive's file through this stream's own handle, or the archive's image.
ArchiveSource SourceOf(const ArchiveStream* s) {
  if (s->Archive->InMemory) return ImageSource(s->Archive->Image, s->Archive->ImageSize);
  return FileSource(s->OwnFile);
}

// The key stored bytes are read with: none for an unscrambled archive or an
// image descrambled in place.
const ArchiveKey* ReadKeyOf(const ArchiveStream* s) {
  if (s->NoKey || (s->Archive->InMemory && !s->Archive->LeftScrambled)) return nullptr;
  return &s->Key;
}

// Whether a Huffman layer carrying `coded` bytes can be what the source holds:
// its code and uncoded middle must fit, and every byte the code gives takes
// one bit at least. Checked before the buffers are allocated.
bool HuffmanLayerFits(const ArchiveStream* s, uint64_t coded, uint64_t available) {
  const uint64_t h = s->Entry.HuffmanSize;
  const uint64_t span = HuffmanSpanBytes(s->Archive->Header);
  if (h > available || coded > MaxDecodedSize) return false;
  if (IsPartialHuffmanSpan(s->Archive->Header, coded)) {
    return coded - span * 2 <= available - h && span * 2 <= h * 8;
  }
  return coded <= h * 8;
}

// Decodes the Huffman code of `coded` bytes (the whole file, or its LZ stream)
// into `out`, and puts the uncoded middle between the head and the tail when
// the span covers only those.
bool ReadHuffmanLayer(ArchiveStream* s, uint64_t coded, unsigned char* out) {
  const ArchiveSource source = SourceOf(s);
  const ArchiveKey* key = ReadKeyOf(s);
  const uint64_t h = s->Entry.HuffmanSize;
  const uint64_t size = s->Entry.Size;
  const uint64_t span = HuffmanSpanBytes(s->Archive->Header);
  const bool partial = IsPartialHuffmanSpan(s->Archive->Header, coded);
  const unsigned char* code =
      ViewArchiveBytes(source, s->DataPosition, h, key, static_cast<int64_t>(size), s->Work);
  if (code == nullptr) return false;
  const int64_t expected = static_cast<int64_t>(partial ? span * 2 : coded);
  if (HuffmanDecode(code, h, nullptr, 0) != expected) return false;
  if (HuffmanDecode(code, h, out, coded) != expected) return false;
  s->Work.reset();
  if (!partial) return true;
  const uint64_t middle = coded - span * 2;
  std::memmove(out + coded - span, out + span, span);
  return ReadArchiveBytes(source, s->DataPosition + h, out + span, middle, key,
                          static_cast<int64_t>(size + h)) == middle;
}

// Decodes a coded file whole into the stream's buffer. The Huffman layer, when
// there is one, carries the file itself or its LZ stream.
bool DecodeStreamFile(ArchiveStream* s, uint64_t available) {
  const ArchiveFileEntry& e = s->Entry;
  const bool lz = e.LzSize != ArchiveNone;
  const bool huffman = e.HuffmanSize != ArchiveNone;
  const uint64_t carried = lz ? e.LzSize : e.Size;
  if (e.Size > MaxDecodedSize) return false;
  if (huffman ? !HuffmanLayerFits(s, carried, available) : carried > available) return false;
  std::unique_ptr<unsigned char[]> lzStream;
  const unsigned char* lzBytes = nullptr;
  if (huffman) {
    unsigned char* out = Allocate(lz ? lzStream : s->Decoded, carried);
    if (out == nullptr || !ReadHuffmanLayer(s, carried, out)) return false;
    lzBytes = out;
  } else {
    lzBytes = ViewArchiveBytes(SourceOf(s), s->DataPosition, carried, ReadKeyOf(s),
                               static_cast<int64_t>(e.Size), s->Work);
    if (lzBytes == nullptr) return false;
  }
  if (lz) {
    const size_t lzSize = static_cast<size_t>(e.LzSize);
    if (LzDecode(lzBytes, lzSize, nullptr, 0) != static_cast<int64_t>(e.Size)) return false;
    unsigned char* out = Allocate(s->Decoded, e.Size);
    if (out == nullptr ||
        LzDecode(lzBytes, lzSize, out, static_cast<size_t>(e.Size)) !=
            static_cast<int64_t>(e.Size)) {
      return false;
    }
  }
  s->Work.reset();
  return true;
}

}  // namespace

int ArchiveStreamOpen(ArchiveStream* stream, ArchiveRecord* archive, const std::string& path,
                      int async) {
  WaitArchiveIdle(archive);
  *stream = ArchiveStream{};
  stream->Archive = archive;
  stream->Async = async;
  if (!archive->InMemory) {
    stream->OwnFile = OpenPlainFile(archive->Path.c_str(), 0, 1, 0);
    if (stream->OwnFile == nullptr) return FailStream(stream);
  }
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
  const uint64_t sourceSize = SourceOf(stream).Size;
  const uint64_t base = archive->Header.DataOffset;
  if (base > sourceSize || e.DataOffset > sourceSize - base) return FailStream(stream);
  stream->DataPosition = base + e.DataOffset;
  const uint64_t available = sourceSize - stream->DataPosition;
  if (e.LzSize == ArchiveNone && e.HuffmanSize == ArchiveNone) {
    // A stored file is read on demand.
    return e.Size > available ? FailStream(stream) : 0;
  }
  return DecodeStreamFile(stream, available) ? 0 : FailStream(stream);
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
    count = static_cast<size_t>(ReadArchiveBytes(SourceOf(stream),
                                                 stream->DataPosition + stream->Position,
                                                 destination, count, ReadKeyOf(stream),
                                                 static_cast<int64_t>(size + stream->Position)));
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

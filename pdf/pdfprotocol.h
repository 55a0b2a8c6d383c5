#pragma once

// What the panel and its document helper (tavrio-pdf) say to each other over the helper's
// standard input and output, and the limits both sides keep.
//
// The panel starts "tavrio-pdf FILE". The helper answers with one line:
//   "open N"        the document has N pages (1 <= N <= kMaxPages)
//   "fail WHY"      WHY is one of the kFail* words; the helper then ends
// Then, for each line "page I W" (page I from 0, wanted width W pixels) on its input:
//   "image I W H"   followed by W * H * 4 bytes: the page as QImage::Format_RGB32, top row first
//   "fail WHY"      and the helper ends
// End of input (or "quit") ends the helper.
//
// The helper is as untrusted as the file it reads: the panel checks every line and size it
// sends and kills it when it breaks the protocol, a limit or a deadline.

#include <QtGlobal>

namespace PdfProtocol {

// The file: larger ones are not read at all.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
// A document with more pages is refused (a manual has a few hundred).
constexpr int kMaxPages = 2000;
// A page's edge may not exceed the format's own limit of 200 inches.
constexpr double kMaxPagePoints = 14400.0;
// Widths the panel may ask for, and the size of one rendered page in pixels: a very tall page
// is rendered smaller than asked rather than beyond this.
constexpr int kMaxWidth = 4096;
constexpr qint64 kMaxPixels = 8 * 1024 * 1024;
// Address space the helper may add to what it has at start (libraries mapped); past it the
// allocation fails and poppler's failure ends the helper.
constexpr qint64 kHelperHeapBytes = 256 * 1024 * 1024;
// Processor time of one helper, all pages together (a backstop behind the panel's deadlines).
constexpr int kHelperCpuSeconds = 120;
// A header line is short; a longer one breaks the protocol.
constexpr int kMaxLineBytes = 64;

constexpr char kOpen[] = "open";
constexpr char kImage[] = "image";
constexpr char kFail[] = "fail";
constexpr char kPage[] = "page";
constexpr char kQuit[] = "quit";

// Reasons of a "fail" line.
constexpr char kFailUnreadable[] = "unreadable";
constexpr char kFailEncrypted[] = "encrypted";
constexpr char kFailEmpty[] = "empty";
constexpr char kFailTooLarge[] = "toolarge";

} // namespace PdfProtocol

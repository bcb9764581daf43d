// The default meaning of an index table file's lines, INDEX_SECTION(title) and INDEX_ROW(text,
// Stem): entries of an array of lists::IndexEntry. Each table file includes this first; a consumer
// that wants the lines otherwise defines both macros before including the table.
// No include guard: every table file undefines both macros at its end.

#ifndef INDEX_SECTION
#define INDEX_SECTION(title) ::lists::indexSection(title),
#endif
#ifndef INDEX_ROW
#define INDEX_ROW(text, Stem) ::lists::indexRow<Stem##ViewController>(text),
#endif

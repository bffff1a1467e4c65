#pragma once

// The date text of one moment in each locale the tests use, as UTF-8.
namespace fwx::test {

struct LocaleDateCase {
  const char* locale;
  const char* afternoon;  // 14 March 2002, 13:05:07
  const char* morning;    // 14 March 2002, 09:05:07
};

// Korean writes its date and time words in Hangul, Greek its morning and afternoon marks in
// Greek letters; neither has a place in Windows-1252. The American and German locales are the
// 8-bit (ISO-8859-1) ones.
inline const LocaleDateCase kLocaleDateCases[] = {
    {"ko_KR.UTF-8", "2002\xEB\x85\x84 03\xEC\x9B\x94 14\xEC\x9D\xBC 13\xEC\x8B\x9C 05\xEB\xB6\x84 07\xEC\xB4\x88",
     "2002\xEB\x85\x84 03\xEC\x9B\x94 14\xEC\x9D\xBC 09\xEC\x8B\x9C 05\xEB\xB6\x84 07\xEC\xB4\x88"},
    {"el_GR.UTF-8", "14/03/2002 01:05:07 \xCE\xBC\xCE\xBC", "14/03/2002 09:05:07 \xCF\x80\xCE\xBC"},
    {"en_US", "03/14/2002 01:05:07 PM", "03/14/2002 09:05:07 AM"},
    {"de_DE", "14.03.2002 13:05:07", "14.03.2002 09:05:07"},
};

}  // namespace fwx::test

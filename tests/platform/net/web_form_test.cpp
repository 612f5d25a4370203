/*
 * Table-driven checks of the form encoder and the URL filter, with no network involved. A WebForm
 * collects fields, then yields the body as text or bytes plus the headers to send with it.
 */
#include "platform/net/web_form.h"

#include <gtest/gtest.h>

#include "platform/net/web_types.h"

using eng::WebForm;

// A space becomes "+", letters, digits and * - . _ stay, and every other byte tested becomes % and
// two upper-case hex digits: "10:20" gives "10%3A20", and the two UTF-8 bytes of one accented
// letter give two escapes. Even "~" is escaped.
TEST(WebForm, EncodesFieldsInOrderByteForByte) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> fields;
    std::string body;
  } cases[] = {
      {{}, ""},
      {{{"a", "b"}}, "a=b"},
      {{{"empty", ""}, {"x", "1"}, {"last", ""}}, "empty=&x=1&last="},
      {{{"time", "2024-05-01 10:20:30"}}, "time=2024-05-01+10%3A20%3A30"},
      {{{"lang", "Zo\xC3\xAB \xC3\xB1"}}, "lang=Zo%C3%AB+%C3%B1"},
      {{{"sym", "a&b=c+d/e?f%~"}}, "sym=a%26b%3Dc%2Bd%2Fe%3Ff%25%7E"},
      {{{"kept", "AZaz09*-._"}}, "kept=AZaz09*-._"},
      {{{"odd name", "v"}, {"z", "\n\t"}}, "odd+name=v&z=%0A%09"},
      {{{"b", "2"}, {"a", "1"}, {"b", "3"}}, "b=2&a=1&b=3"},  // order and repeats kept
  };
  for (const auto& c : cases) {
    WebForm form;
    for (const auto& [n, v] : c.fields) form.addField(n, v);
    EXPECT_EQ(form.dataText(), c.body);
    EXPECT_EQ(eng::toText(form.data()), c.body);
  }
}

// Adding Authorization to one returned map must not show up in the next, or one request's
// credentials would travel with another.
TEST(WebForm, HeadersAreAFreshMapWithTheContentType) {
  WebForm form;
  auto h = form.headers();
  EXPECT_EQ(h.size(), 1u);
  EXPECT_EQ(h.at("Content-Type"), "application/x-www-form-urlencoded");
  h["Authorization"] = "key=x";
  EXPECT_EQ(form.headers().size(), 1u);
}

TEST(WebUrl, OnlyHttpAndHttpsWithAHost) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"http://example.org", true},         {"https://example.org/a?b=c", true},
      {"HTTPS://EXAMPLE.ORG", true},         {"http://127.0.0.1:8080/x", true},
      {"ftp://example.org", false},          {"file:///etc/passwd", false},
      {"http://", false},                    {"http:///path", false},
      {"example.org", false},                {"", false},
      {"http://exa mple.org", false},        {"http://example.org/\r\nX: y", false},
      {"javascript:alert(1)", false},        {"gopher://x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::isWebUrl(c.url), c.ok) << c.url;
}

#pragma once
// The web client interface (libcurl in builds, a scripted fake in tests) and
// the facade the game calls: Web::post / Web::get on the client the runner
// installed. Requests are asynchronous; results arrive on the main thread.
#include <string>

#include "platform/net/web_request.h"
#include "platform/net/web_types.h"

namespace eng {

class WebClient {
 public:
  // Stops being the current client, so Web:: never calls a destroyed one.
  virtual ~WebClient();
  virtual WebRequestPtr post(const std::string& url, const Bytes& body, const WebHeaders& headers) = 0;
  virtual WebRequestPtr get(const std::string& url, const WebHeaders& headers = {}) = 0;
};

class Web {
 public:
  // The installed client; null before the runner (or a test) sets one.
  static WebClient* client();
  static void setClient(WebClient* client);

  // Through the installed client; with none, a request that is already done
  // with an error (nothing is sent).
  static WebRequestPtr post(const std::string& url, const Bytes& body, const WebHeaders& headers);
  static WebRequestPtr get(const std::string& url, const WebHeaders& headers = {});
};

// Header names must be tokens and values free of CR, LF and NUL (no header
// injection); "" when fine, else what is wrong (names only, never values).
std::string checkHeaders(const WebHeaders& headers);

}  // namespace eng

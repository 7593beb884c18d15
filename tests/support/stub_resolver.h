#pragma once

#include <QByteArray>

// A name resolver that only the test binary linking this file knows: it takes the
// place of the C library's getaddrinfo for every caller in the process, libcurl's
// resolver thread included.
//   NAME.hung.test  never answers, until release_hung_lookups() (as a resolver
//                   whose server drops every query);
//   NAME.loop.test  is 127.0.0.1 (a remote-looking name for a local server);
//   anything else   goes to the C library.
namespace stub_resolver {

// Lookups of a hung name that have begun, over the process's life.
int hung_lookups_started();
// Lets every hung lookup, present and future, end with "name not known".
void release_hung_lookups();

} // namespace stub_resolver

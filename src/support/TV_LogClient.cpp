/*
 * Defines the interface's virtual destructor, its one member with a body.
 */
#include "support/TV_LogClient.h"

TV_LogClient::~TV_LogClient() = default;

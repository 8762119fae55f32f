/*
 * Wraps the message in an exception and passes it to ExceptionHelper without throwing it here.
 */
#include "foundation/utility/ObjectExtensions.h"

#include <stdexcept>

#include "foundation/ExceptionHelper.h"

void ObjectExtensions::ReportMissingKey(const char* message) {
  ExceptionHelper::Handle(std::make_exception_ptr(std::runtime_error(message)));
}

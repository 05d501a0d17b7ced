#include "common/link/OpenFailure.h"

#include <cerrno>

namespace talvo::link {

OpenFailure OpenFailureOfErrno(int error) {
    switch (error) {
        case EBUSY:
        case EWOULDBLOCK:
            return OpenFailure::Busy;
        case EACCES:
        case EPERM:
            return OpenFailure::NoPermission;
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return OpenFailure::NotFound;
        default:
            return OpenFailure::Other;
    }
}

}  // namespace talvo::link

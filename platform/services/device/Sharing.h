#pragma once

#include <string>

#include "platform/services/Service.h"

namespace Engine {

/// The system's way of handing a text or a picture to another program.
class Sharing : public Service<Sharing> {
public:
    struct Content {
        std::string message;
        std::string title;
        /// The full path of a picture; empty for text alone.
        std::string imageFile;
    };

    static std::unique_ptr<Sharing> MakeStandIn();

    virtual void Share(const Content& content) = 0;
};

} // namespace Engine

#pragma once

#include "platform/Typesetter.h"

namespace platform::desktop {

class PangoTypesetter : public Typesetter {
public:
    PangoTypesetter();
    ~PangoTypesetter() override;

    ParagraphMetrics measure(const Paragraph& paragraph) override;
    Bitmap render(const Paragraph& paragraph, float pixelScale) override;

private:
    struct Context;
    /// Made on first use: reading the list of fonts takes a while.
    Context& context();

    std::unique_ptr<Context> context_;
};

}  // namespace platform::desktop

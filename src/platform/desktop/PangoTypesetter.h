#pragma once

#include "platform/Typesetter.h"

namespace platform::desktop {

class PangoTypesetter : public Typesetter {
public:
    PangoTypesetter();
    ~PangoTypesetter() override;

    ParagraphMetrics measure(const Paragraph& paragraph) override;
    Bitmap render(const Paragraph& paragraph, float pixelScale) override;
    /// The text of each line as it is laid out, without the marks that keep words whole.
    std::vector<std::string> lines(const Paragraph& paragraph);

private:
    struct Context;
    /// Made on first use: reading the list of fonts takes a while.
    Context& context();

    std::unique_ptr<Context> context_;
};

}  // namespace platform::desktop

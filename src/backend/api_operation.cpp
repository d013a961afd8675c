/*
 * Turns the failure of a request into texts for the player. The failure's dynamic type decides
 * where they come from: the listed errors, the envelope in the refused reply's body, or the
 * exception's own message.
 */
#include "backend/api_operation.h"

#include "backend/error_controller_ui.h"

namespace kestrava {
namespace {

constexpr const char* fallback = "Something went wrong";

std::vector<std::string> textsOf(const std::vector<ApiError>& errors, const std::string& message) {
    std::vector<std::string> texts;
    for (const ApiError& error : errors) {
        if (!error.message.empty()) texts.push_back(error.message);
    }
    // Reached with no texts when the list is empty or all its messages are blank, so the result
    // holds at least one entry.
    if (texts.empty()) texts.push_back(message.empty() ? fallback : message);
    return texts;
}

} // namespace

std::vector<std::string> messagesOf(const Failure& failure) {
    if (const auto* invalid = dynamic_cast<const ApiValidationException*>(failure.get()))
        return textsOf(invalid->Errors, {});
    if (const auto* refused = dynamic_cast<const HttpError*>(failure.get())) {
        // A failure's envelope has no result to speak of, so any kind of envelope reads it.
        const auto envelope = readRecord<ApiResponse<SignUpResponse>>(refused->body, NameMatching::AnyCase);
        // A body that is no JSON at all ends in the fallback text.
        return envelope ? textsOf(envelope->errors, envelope->message) : textsOf({}, {});
    }
    return textsOf({}, failure->what());
}

const HttpError* unanswered(const Failure& failure) {
    const auto* error = dynamic_cast<const HttpError*>(failure.get());
    // Status 0 marks a request that got no HTTP answer. The pointer belongs to the failure and
    // lives no longer than it.
    return error && error->status == 0 ? error : nullptr;
}

void showAsToasts(const Failure& failure) {
    for (const std::string& text : messagesOf(failure)) showToast(text, ErrorColor::Red);
}

} // namespace kestrava

// Checks of the sign-in forms' fields, made before anything is sent.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kestrava {

struct ValidationResult {
    static const ValidationResult Success;

    // One for every rule broken, in the rules' order.
    std::vector<std::string> ErrorMessage;

    bool IsValid() const { return ErrorMessage.empty(); }
};

template <class T>
class IValidator {
public:
    virtual ~IValidator() = default;
    virtual ValidationResult Validate(const T& value) const = 0;
};

class EmailValidator : public IValidator<std::string> {
public:
    ValidationResult Validate(const std::string& value) const override;
};

class PasswordValidator : public IValidator<std::string> {
public:
    ValidationResult Validate(const std::string& value) const override;
};

// A player's name, which opponents see: the server takes no other.
class NameValidator : public IValidator<std::string> {
public:
    ValidationResult Validate(const std::string& value) const override;
};

// The latest result of each field of a form.
class FormValidator {
public:
    // By field name, in the order in which the names first came.
    std::vector<std::pair<std::string, ValidationResult>> Results;

    template <class T>
    void ValidateField(const std::string& fieldName, const std::type_identity_t<T>& value,
                       const IValidator<T>& validator) {
        resultOf(fieldName) = validator.Validate(value);
    }

    bool IsValid() const;

private:
    ValidationResult& resultOf(const std::string& fieldName);
};

} // namespace kestrava

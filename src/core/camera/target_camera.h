#pragma once

#include <QString>

namespace velto {

// A camera chosen from the catalogue to be written into outputs: a brand and one of its
// display models. An empty part means that part is not chosen.
struct TargetCamera {
    QString brand;
    QString model;

    bool isComplete() const { return !brand.isEmpty() && !model.isEmpty(); }
    // "brand model", as the window shows it and the command line takes it.
    QString text() const { return brand + u' ' + model; }

    friend bool operator==(const TargetCamera&, const TargetCamera&) = default;
};

} // namespace velto

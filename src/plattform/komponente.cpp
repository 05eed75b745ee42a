#include "plattform/komponente.h"

#include "plattform/plattform.h"

#include <algorithm>

namespace plattform {

TComponent::TComponent(TForm& owner, std::string name) : owner_(owner), name_(std::move(name)) {
    owner_.komponenten_.push_back(this);
}

TForm::TForm(Plattform& plattform, std::string name, std::string caption)
    : Caption(std::move(caption)), plattform_(plattform), name_(std::move(name)) {}

TComponent* TForm::FindComponent(const std::string& name) const {
    for (TComponent* komponente : komponenten_)
        if (komponente->Name() == name) return komponente;
    return nullptr;
}

bool TForm::Namensvergleich::operator()(const std::string& a, const std::string& b) const {
    const auto klein = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return klein(static_cast<unsigned char>(x)) < klein(static_cast<unsigned char>(y)); });
}

const TForm::Handler* TForm::Handler_finden(const std::string& name) const {
    const auto it = handler_.find(name);
    return it == handler_.end() ? nullptr : &it->second;
}

void TForm::Handler_eintragen(const std::string& name, Handler handler) { handler_[name] = std::move(handler); }

void TForm::ShowModal() {
    ++gezeigt_;
    plattform_.Modal_zeigen(*this);
}

bool TForm::Neu_gezeigt() {
    if (gezeigt_ > 0 && aktiviert_bei_ == gezeigt_) return false;
    aktiviert_bei_ = gezeigt_;
    return true;
}

void TForm::Close() { plattform_.Fenster_schliessen(*this); }

}  // namespace plattform

// Components and forms: every control model has a name and an owning form; the
// form finds its components and handlers by name, so that front ends can bind
// widgets or script lines to them without knowing the form's class.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace plattform {

class Plattform;
class TForm;

class TComponent {
public:
    TComponent(TForm& owner, std::string name);
    virtual ~TComponent() = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    TForm& Owner() const { return owner_; }

    // Runs after every change of the model; only front ends set it.
    std::function<void()> OnGeaendert;

protected:
    void geaendert() const {
        if (OnGeaendert) OnGeaendert();
    }

private:
    TForm& owner_;
    std::string name_;
};

class TForm {
public:
    TForm(Plattform& plattform, std::string name, std::string caption);
    virtual ~TForm() = default;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    const std::string& Name() const { return name_; }
    Plattform& plattform() const { return plattform_; }
    std::string Caption;

    // Components in the order of their declaration.
    const std::vector<TComponent*>& Komponenten() const { return komponenten_; }
    TComponent* FindComponent(const std::string& name) const;
    template <class T>
    T* Finden(const std::string& name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }

    using Handler = std::function<void()>;
    // Names of handlers match whatever their case, as the form's language has
    // it: the click of "B_Objektfang_setzen" is "B_Objektfang_SetzenClick".
    const Handler* Handler_finden(const std::string& name) const;

    // Shows the form modally through the platform; returns when it is closed.
    void ShowModal();
    // Closes the form; for the main window this ends the program.
    void Close();

protected:
    void Handler_eintragen(const std::string& name, Handler handler);
    // False when a shown form comes to the front again within the same showing
    // (its own message box closed), so that its FormActivate can keep the user's
    // unsaved edits; true at the first activation of every showing.
    bool Neu_gezeigt();

private:
    friend class TComponent;
    int gezeigt_ = 0;
    int aktiviert_bei_ = 0;
    Plattform& plattform_;
    std::string name_;
    std::vector<TComponent*> komponenten_;
    struct Namensvergleich {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    std::map<std::string, Handler, Namensvergleich> handler_;
};

}  // namespace plattform

#pragma once

#include "app/bound_setting.h"
#include "settings/api_key_check.h"

#include <QWidget>

class GW2Button;
class GW2TextField;
class QLabel;

// The API key field. In edit mode a field and "Confirm", which saves the key only once
// the web API has accepted it; in display mode the saved key, masked, and "Edit". The key
// never shows in the clear: the field masks it too, and shows in words only the verdict
// "Invalid API key". A key that lacks a permission, or servers that do not answer, leave
// the field as typed and say so in a red line below it.
class Editable : public QWidget {
    Q_OBJECT
public:
    static inline const QString invalidKeyText = QStringLiteral("Invalid API key");
    static inline const QString noAnswerText =
        QStringLiteral("The game's servers did not answer. Try again in a moment.");
    // The red line for a key without a permission: the API's own words where it sent them.
    static QString lacksPermissionText(const ApiKeyVerdict &verdict);

    // Bound to "api.key"; the preferences also tell why a refused key could not be saved.
    Editable(Preferences &preferences, const ApiKeyCheck &check, QWidget *parent = nullptr);

    bool isEditing() const { return m_isEditing; }
    QString modText() const;
    GW2TextField *field() const { return m_field; }
    GW2Button *confirmButton() const { return m_confirm; }
    GW2Button *editButton() const { return m_edit; }
    QLabel *maskedKey() const { return m_masked; }
    // The red line of a key that was not saved (the servers, a permission, the secure
    // store); hidden otherwise.
    QLabel *failureLine() const { return m_failure; }

    void confirm();
    void edit();

signals:
    // The web API's answer to a confirmation has been applied.
    void checked();

private:
    void apply(const QString &key, const ApiKeyVerdict &verdict);
    void setEditing(bool editing);
    void showVerdictInField();
    void showFailure(const QString &line);

    BoundSetting<QString> m_text;
    Preferences &m_preferences;
    ApiKeyCheck m_check;
    bool m_isEditing;
    GW2TextField *m_field;
    GW2Button *m_confirm;
    QLabel *m_masked;
    GW2Button *m_edit;
    QWidget *m_editRow;
    QWidget *m_displayRow;
    QLabel *m_failure;
};

/*
 * Edits the project's QC limits through a QcLimits object, one line edit per field in two groups.
 * Each user edit goes straight to QcLimits::Edit, which returns the text the field has to show.
 * The buttons therefore have nothing to store or undo.
 */
#include "survey_analysis/gui/CQCLimits.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CQCLimits::CQCLimits(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_limits(doc) {
    setWindowTitle("QC Limits");
    setObjectName("qcLimits");
    // Builds one titled group from field and label pairs and registers each edit in m_edits.
    // Edit() looks fields up with at(), which throws for a field that no group lists.
    auto addGroup = [this](const QString& title, std::initializer_list<std::pair<QcLimitField, const char*>> fields) {
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        for (const auto& [field, label] : fields) {
            auto* edit = new QLineEdit(QString::fromStdString(m_limits.Text(field)), box);
            edit->setObjectName(QString("qcLimit%1").arg(static_cast<int>(field)));
            m_edits[field] = edit;
            form->addRow(label, edit);
            // The field is captured by an initialiser because a structured binding cannot be
            // captured by plain name before C++20.
            connect(edit, &QLineEdit::textEdited, this, [this, field = field, edit](const QString& text) {
                const QString shown = QString::fromStdString(m_limits.Edit(field, text.toStdString()));
                // Rewriting only a differing text keeps the cursor in place for accepted input;
                // setText does not emit textEdited, so there is no recursion.
                if (shown != text)
                    edit->setText(shown);
            });
        }
        return box;
    };
    auto* groups = new QHBoxLayout;
    // The doubled ampersand shows as one; a single one would mark a shortcut letter.
    groups->addWidget(addGroup("Uncorrected && SCC Surveys", {{QcLimitField::DipTol, "Dip Tol (°)"},
                                                             {QcLimitField::HlTol, "HL Tol (µT)"},
                                                             {QcLimitField::GtTol, "GT Tol (g)"},
                                                             {QcLimitField::RefGravity, "Ref Gravity (g)"}}));
    groups->addWidget(addGroup("MSA Surveys", {{QcLimitField::MsaDipTol, "Dip Tol (°)"},
                                               {QcLimitField::MsaHlTol, "HL Tol (µT)"}}));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);
}

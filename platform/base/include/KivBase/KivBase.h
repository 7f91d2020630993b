// The base runtime: attributes, instances, populations, the registry and visitors.
//
// Misuse throws std::invalid_argument and changes nothing; a look-up that finds nothing gives null.
#pragma once

#include <KivBase/KivAbstractObjectAdmin.h>
#include <KivBase/KivAggregation.h>
#include <KivBase/KivAttribute.h>
#include <KivBase/KivAttributeVisitor.h>
#include <KivBase/KivEntity.h>
#include <KivBase/KivEntityRuntimeType.h>
#include <KivBase/KivEntityVisitor.h>
#include <KivBase/KivEnumeration.h>
#include <KivBase/KivExternalMappingEntity.h>
#include <KivBase/KivInteger.h>
#include <KivBase/KivLink.h>
#include <KivBase/KivLog.h>
#include <KivBase/KivObjectAdmin.h>
#include <KivBase/KivObjectFactory.h>
#include <KivBase/KivReal.h>
#include <KivBase/KivRuntimeRegistry.h>
#include <KivBase/KivRuntimeType.h>
#include <KivBase/KivSelect.h>
#include <KivBase/KivString.h>
#include <KivBase/KivTruthValue.h>
#include <KivBase/KivUtility.h>
